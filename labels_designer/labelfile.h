#pragma once

struct FileFormat;

// The label file ("ext"): the form-definition file's line layout with the label sheet in its
// header, and the barcodes written after the texts, before the guides.
namespace LabelFile {

const FileFormat &format();

} // namespace LabelFile
