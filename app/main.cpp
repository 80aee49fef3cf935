// Start-up: the application, the font stand-ins, the screen, then the menu window.
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/screen.h"

#include <QApplication>

namespace {

// Stands in for the menu window until the program shell provides it.
class PlaceholderMenu : public platform::Form {
public:
    PlaceholderMenu() : title(*this) {
        setCaption("Calvexa Zod-Uvizede");
        Move(0, 0, 9600, 7200);
        title.Move(600, 600, 8000, 600);
        title.setFontSize(14);
        title.setFontBold(true);
        title.setCaption("Calvexa Zod-Uvizede");
        addMenu("&File").add("E&xit").onClick = [] { QApplication::quit(); };
    }
    platform::Label title;
};

platform::FormRef<PlaceholderMenu> frmMenu;

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::registerFonts();
    platform::detectScreen();
    frmMenu->Show();
    return app.exec();
}
