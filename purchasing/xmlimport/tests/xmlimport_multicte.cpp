// What the inbound list's "Multi CTe" page and the freight platform's "Resolve" share around an
// unattended CT-e import: the application's exception handler is the import's while it runs (an
// exception an invisible form hands to the application reaches it), and the previous one is back
// afterwards, also when the import fails; without the inbound library's list nothing is imported.
#include "purchasing/xmlimport/ImportacaoMultiCTe.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <stdexcept>

using namespace zorda::purchasing::xmlimport;
using zorda::ui::TApplication;
using zorda::ui::TComponent;

namespace {

class ImportacaoMultiCTeTest : public ::testing::Test {
 protected:
  TApplication app{QStringLiteral("PatchFaturamento")};
  TApplication::Scope scope{&app};
  QStringList anteriores, notificados;
  void SetUp() override {
    app.OnException = [this](TComponent*, const std::exception& e) { anteriores << QString::fromUtf8(e.what()); };
  }
  zorda::ui::TExceptionEvent notifica() {
    return [this](TComponent*, const std::exception& e) { notificados << QString::fromUtf8(e.what()); };
  }
};

TEST_F(ImportacaoMultiCTeTest, TheImportsHandlerWhileItRunsThePreviousOneAfterwards) {
  ExecutaImportacaoMultiCTe(notifica(), [&] {
    app.HandleException(nullptr, std::make_exception_ptr(std::runtime_error("no evento do formulário")));
  });
  EXPECT_EQ(notificados, QStringList{QString::fromUtf8("no evento do formulário")});
  app.HandleException(nullptr, std::make_exception_ptr(std::runtime_error("depois")));
  EXPECT_EQ(anteriores, QStringList{QStringLiteral("depois")});
}

TEST_F(ImportacaoMultiCTeTest, AFailedImportReachesTheCallerWithThePreviousHandlerBack) {
  EXPECT_THROW(ExecutaImportacaoMultiCTe(notifica(), [] { throw std::runtime_error("recusada"); }), std::runtime_error);
  EXPECT_EQ(notificados, QStringList());
  app.HandleException(nullptr, std::make_exception_ptr(std::runtime_error("depois")));
  EXPECT_EQ(anteriores, QStringList{QStringLiteral("depois")});
}

TEST_F(ImportacaoMultiCTeTest, TheRegisteredListWrapsTheImportAndWithoutOneNothingIsImported) {
  QStringList passos;
  try {
    ComListaNotasEntrada(nullptr, [&] { passos << QStringLiteral("importa"); });
    ADD_FAILURE() << "imported without the inbound list";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(e.text(),
              QString::fromUtf8("Importação do Multi CTe não realizada: a tela \"Notas Entrada\" (TF_Nota_Entrada_Novo) não está "
                                "disponível."));
  }
  EXPECT_EQ(passos, QStringList());
  RegistraListaNotasEntradaOculta(ListaNotasEntradaOculta([&](TComponent*, const std::function<void()>& importa) {
    passos << QStringLiteral("lista");
    importa();
    passos << QStringLiteral("liberada");
  }));
  EXPECT_TRUE(ListaNotasEntradaOcultaRegistrada());
  ComListaNotasEntrada(nullptr, [&] { passos << QStringLiteral("importa"); });
  RegistraListaNotasEntradaOculta(std::nullopt);
  EXPECT_FALSE(ListaNotasEntradaOcultaRegistrada());
  EXPECT_EQ(passos, QStringList({"lista", "importa", "liberada"}));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
