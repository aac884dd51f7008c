#pragma once

#include <QString>

namespace Dossaro {

// The notice of the information screen for a shop product ("Vestalia 2", "Mercalia 2"): six
// paragraphs, a blank line (two CR LF pairs) between each two and nothing after the last.
QString productNotice(const QString &product);

} // namespace Dossaro
