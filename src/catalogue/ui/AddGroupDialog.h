#pragma once
// "New Group": asks for the new group's name.

#include <QDialog>

#include <optional>

class QLineEdit;

namespace velkora::catalogue {

class AddGroupDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddGroupDialog(QWidget *parent = nullptr);
    QString name() const;

    // The typed name, or nothing when the user cancelled.
    static std::optional<QString> ask(QWidget *parent);

private:
    QLineEdit *m_name;
};

} // namespace velkora::catalogue
