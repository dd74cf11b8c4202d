// The symbol-font dialog and its command: the list of the font files, the
// text kept across closings, the face stored by "Rendben" and the chart
// drawn again after every closing.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/label.h"
#include "tests/chartdata/settings_test_support.h"

namespace kelmora {
namespace {

using platform::Form;

TEST(SymbolFontEntries, SortedIgnoringCaseThenCut) {
  struct Case {
    QStringList files;
    QStringList entries;
  };
  const Case cases[] = {
      {{"AstroMidget Bold.ttf", "Astro Symbols.ttf"}, {"Astro Symbols", "AstroMidget Bold"}},
      {{"AstroB.ttf", "astroA.ttf"}, {"astroA", "AstroB"}},
      {{"ASTRO X.TTF"}, {"ASTRO X"}},
      {{"Astr", "Astro.x"}, {"", "Ast"}},
      {{}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.entries, SymbolFontEntries(c.files)) << c.files.join('|').toStdString();
}

class SymbolFontDialogTest : public test::SettingsWindowsTest {
 protected:
  void Open(const std::function<void(TForm9&)>& script) {
    responder_.onModalShown = [this, script](Form& shown) {
      ASSERT_EQ(symbols_.get(), &shown);
      script(*symbols_);
    };
    form_->Szimbolumok1->Click();
    responder_.onModalShown = nullptr;
  }
  // The main window's image emptied, with paints drawing nothing.
  void BlankWindow() {
    state_->paintSuppressed = true;
    form_->Refresh();
    ASSERT_FALSE(HasDrawing());
  }
  bool HasDrawing() const {
    const QImage& image = form_->BackingImage();
    for (int y = 0; y < image.height(); y += 2) {
      for (int x = 60; x < image.width(); x += 2) {
        if (qGray(image.pixel(x, y)) < 128) return true;
      }
    }
    return false;
  }
  QStringList ListOf(const TForm9& d) const {
    QStringList items;
    for (int i = 0; i < d.ComboBox1->Count(); ++i) items.append(d.ComboBox1->Item(i));
    return items;
  }
};

TEST_F(SymbolFontDialogTest, NoFontFolderStillOpensAndRendbenWithNoTextKeepsTheFace) {
  TForm1& form = Start();
  EXPECT_TRUE(form.Szimbolumok1->Enabled());
  const QString face = state_->symbolFontName;
  const int width = symbols_->Width();
  BlankWindow();
  Open([&](TForm9& d) {
    EXPECT_EQ(QStringLiteral("Szimbólumok"), d.Caption());
    EXPECT_TRUE(d.StayOnTop());
    EXPECT_EQ(0, d.ComboBox1->Count());
    EXPECT_TRUE(d.ComboBox1->Text().isEmpty());
    EXPECT_EQ(d.Button_Rendben1, d.DefaultButton());
    // Docked at the main window's right edge, 30 pixels below its top.
    EXPECT_EQ(100 + 995 - width, d.Left());
    EXPECT_EQ(80, d.Top());
    d.Button_Rendben1->Click();
  });
  EXPECT_EQ(face, state_->symbolFontName);
  EXPECT_TRUE(HasDrawing());  // drawn again all the same
}

TEST_F(SymbolFontDialogTest, ListTextAcrossClosingsAndTheRedrawInTheNewFace) {
  Start();
  for (const char* name :
       {"AstroMidget Bold.ttf", "Astro Symbols.ttf", "astroA.ttf", "Times.ttf", "AstroB.TTF"}) {
    MakeFile(QStringLiteral("C/WINDOWS/Fonts/") + QString::fromUtf8(name));
  }
  const QString startFace = state_->symbolFontName;
  const QStringList expected = {"Astro Symbols", "astroA", "AstroB", "AstroMidget Bold"};

  Open([&](TForm9& d) {
    EXPECT_EQ(expected, ListOf(d));
    EXPECT_EQ(-1, d.ComboBox1->ItemIndex());
    d.ComboBox1->Pick(3);
    d.Button_Megsem1->Click();
  });
  EXPECT_EQ(startFace, state_->symbolFontName);
  EXPECT_EQ(0, symbols_->ComboBox1->Count());
  EXPECT_EQ(QStringLiteral("AstroMidget Bold"), symbols_->ComboBox1->Text());

  // The close box: the same; each file listed once at every opening.
  BlankWindow();
  Open([&](TForm9& d) {
    EXPECT_EQ(expected, ListOf(d));
    EXPECT_EQ(QStringLiteral("AstroMidget Bold"), d.ComboBox1->Text());
    d.Close();
  });
  EXPECT_TRUE(HasDrawing());
  EXPECT_EQ(startFace, state_->symbolFontName);
  EXPECT_EQ(0, symbols_->ComboBox1->Count());

  Open([&](TForm9& d) {
    EXPECT_EQ(expected, ListOf(d));
    d.Button_Rendben1->Click();
  });
  EXPECT_EQ(QStringLiteral("AstroMidget Bold"), state_->symbolFontName);
  EXPECT_EQ(0, symbols_->ComboBox1->Count());
  // The side panel's glyph labels took the new face in the redraw.
  EXPECT_EQ(QStringLiteral("AstroMidget Bold"), form_->Labels[2]->GetFont().name);

  // A typed name that no file has, blanks only too, is stored as typed.
  Open([&](TForm9& d) {
    d.ComboBox1->SetText(QStringLiteral("  "));
    d.Button_Rendben1->Click();
  });
  EXPECT_EQ(QStringLiteral("  "), state_->symbolFontName);
}

}  // namespace
}  // namespace kelmora
