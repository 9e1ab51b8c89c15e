#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QListView;
class QStringListModel;

namespace memo {

// The editor's memo text box with its list of memo texts: a drop-down combo box, or a
// "simple" one whose list is always open under the text line. Changes to the list made by the
// program keep the typed text; choosing an entry, by the user or by setCurrentIndex, puts its
// text in the text line and raises Click.
class MemoCombo : public QWidget {
    Q_OBJECT
public:
    MemoCombo(bool alwaysOpen, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    QStringList items() const;
    int count() const;
    void clear();
    void addItem(const QString& text);
    void insertItem(int position, const QString& text);
    void removeItem(int position);

    // The chosen entry, -1 when none.
    int currentIndex() const;
    void setCurrentIndex(int index);
    // Marks entry `index` as the chosen one, or none when there is no such entry, without
    // choosing it: the text line stays and Click is not raised.
    void showChosen(int index);

    QLineEdit* lineEdit() const { return edit_; }

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildDropDown();
    void buildAlwaysOpen();
    void choose(int index);
    template <class F> void keepingText(F change);

    QStringListModel* model_;
    QComboBox* combo_ = nullptr;
    QListView* list_ = nullptr;
    QLineEdit* edit_ = nullptr;
    bool updating_ = false;
    bool chosenByPress_ = false;
};

} // namespace memo
