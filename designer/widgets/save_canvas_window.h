#pragma once

#include "platform/widgets/form.h"

#include <QImage>

class QLabel;

namespace designer {

// Form10: the designer's save canvas window.
// The canvas "保存イメージ" of the calendar designer: shows the page last composed for saving
// from its top left, as large as the page is, until it is closed.
class Form10 : public platform::Form {
    Q_OBJECT
public:
    Form10();

    QLabel* Picture1;

    void setPage(const QImage& page);
    const QImage& page() const { return page_; }

private:
    QImage page_;
};

} // namespace designer
