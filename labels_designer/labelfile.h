#pragma once

namespace Quillet2 {
struct FileFormat;
}

namespace Stikkad {

// The label file ("ext"): the form-definition file's line layout with the label sheet in its
// header, and the barcodes written after the texts, before the guides.
namespace LabelFile {

const Quillet2::FileFormat &format();

} // namespace LabelFile

} // namespace Stikkad
