#include "app/decimal_separator.h"

#include <QLocale>

namespace orvelis {

char32_t RegionalDecimalSeparator()
{
    const QList<uint> symbol = QLocale::system().decimalPoint().toUcs4();
    return symbol.isEmpty() ? U'.' : static_cast<char32_t>(symbol.front());
}

} // namespace orvelis
