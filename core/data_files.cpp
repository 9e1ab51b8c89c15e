#include "core/data_files.h"

#include <QRegularExpression>
#include <QString>

namespace core {

bool isDataFileName(QStringView name) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
        R"(VELDOR\.DEF|DAYCAL\.DEF|Dummy\.DEF|TABSLIP\.DEF)"
        R"(|[0-9]{3,4}(0[1-9]|1[0-2])\.CAL|VD[0-9]{3,4}(0[1-9]|1[0-9]|2[01])\.BMP)")));
    return pattern.match(name.toString()).hasMatch();
}

} // namespace core
