#pragma once

#include "designer/core/page.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/picture_view.h"

#include <QFrame>

#include <array>

namespace designer {

// A text box of the preview: centred caption, a black single border, opaque or transparent.
class PreviewLabel : public platform::VbControl<QLabel> {
    Q_OBJECT
public:
    explicit PreviewLabel(QWidget* parent = nullptr);
    // Shows a text of the page; a transparent box lets what lies under it show through.
    void showText(const PageText& text, bool transparent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The preview page (Frame1): the sheet at the scale of the window, showing a Page.
class PagePreview : public QFrame {
    Q_OBJECT
public:
    explicit PagePreview(QWidget* parent = nullptr);
    void showPage(const Page& page);

    platform::PictureView* Image1;
    PreviewLabel* Label1;
    PreviewLabel* Label2;
    PreviewLabel* Label5;
    std::array<PreviewLabel*, 7> Label3{};  // 0..6, Sunday first
    std::array<PreviewLabel*, 43> Label4{}; // 1..42
};

} // namespace designer
