// The bank registry: the list and its editor (defaults, the identity lock, the code exit, the
// remittance number, financial products), the bar-code layout types with their fields and the copy to
// another bank, the cheque positions and the statement history mapping.
#include "finance/payables/U_Banco.h"
#include "finance/payables/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/payables/U_Detalhe_Banco_Cheque.h"
#include "finance/payables/U_TipoCodBar.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"

#include <QApplication>

namespace {

using namespace zorda::finance::payables;
using namespace zorda::ui;

// The literals hold accented Portuguese text in UTF-8; read as Latin-1 they would not match the
// messages and captions compared here.
QString u(const char* s) { return QString::fromUtf8(s); }

// Fixture with three banks, each set up for a different rule, and the bank list the tests open
// over them. A test scripts the editor's dialog, clicks the list's button, which runs the script,
// then checks that nothing was left over and reads the committed rows. The editor works on the
// list's own query, so campo() sees what a dialog changes.
class Banco : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    // The forms under test reach the search dialogs through these globals, so they must exist
    // before a search is started; TearDown frees them.
    zorda::framework::F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    // Parents come before children: banks, agencies, accounts. Account 100 gets its correspondent
    // by an UPDATE because account 200 is inserted after it. Account 300, of bank 341, is neither
    // homologated nor a correspondent.
    for (const char* s : {
             "INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, HOME_PAGE, BANCO_CORRESPONDENTE) VALUES (1, 'Banco do Brasil', 'bb.com.br', 0)",
             "INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, BANCO_CORRESPONDENTE) VALUES (237, 'Bradesco', 0)",
             "INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, BANCO_CORRESPONDENTE) VALUES (341, 'Itau', 0)",
             "INSERT INTO ZORDA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA) VALUES (10, 1, '1234')",
             "INSERT INTO ZORDA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA) VALUES (20, 237, '5678')",
             "INSERT INTO ZORDA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA) VALUES (30, 341, '9')",
             "INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA) VALUES (100, 10, '1')",
             // The Bradesco account is the correspondent of the homologated Banco do Brasil account.
             "INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA) VALUES (200, 20, '2')",
             "UPDATE ZORDA_FIN.CONTA_CORRENTE SET SEQ_CONTA_CORRESPONDENTE = 200 WHERE SEQUENCIAL_CONTA_CORRENTE = 100",
             "INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA) VALUES (300, 30, '3')",
             "INSERT INTO ZORDA_FIN.HOMOLOGACAO_BOLETO (ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 100)",
             "INSERT INTO ZORDA_FIN.PRODUTO_FINANCEIRO (ID_PRODUTO_FINANCEIRO, DESCRICAO) VALUES (1, 'Capital de giro')",
             "INSERT INTO ZORDA_FIN.PRODUTO_FINANCEIRO (ID_PRODUTO_FINANCEIRO, DESCRICAO) VALUES (2, 'Cobranca')",
             "INSERT INTO ZORDA_FIN.PRODUTO_FINANCEIRO (ID_PRODUTO_FINANCEIRO, DESCRICAO) VALUES (3, 'Folha')",
             "INSERT INTO ZORDA_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO) VALUES (900, 2, 341)",
             "INSERT INTO ZORDA_FIN.ESPECIE_MOVIMENTO (SEQUENCIAL_ESPECIE_MOVIMENTO, CODIGO_ESPECIE, DESCRICAO, TIPO) VALUES (1, 'DEP', 'Deposito', 'C')",
             "INSERT INTO ZORDA_FIN.ESPECIE_MOVIMENTO (SEQUENCIAL_ESPECIE_MOVIMENTO, CODIGO_ESPECIE, DESCRICAO, TIPO) VALUES (2, 'TAR', 'Tarifa', 'D')",
             "INSERT INTO ZORDA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO) VALUES (5, 'Deposito em conta', 'DEP')",
             "INSERT INTO ZORDA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO) VALUES (6, 'Tarifa bancaria', 'TAR')",
             // Bank 341: a default type with five bar-code fields and a typeable-line field further on.
             "INSERT INTO ZORDA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) VALUES (70, 341, 'Boleto Itau', 1)",
             "INSERT INTO ZORDA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) VALUES (71, 341, 'Sem campos', 0)",
         })
      host.execute(u(s));
    // Fields 501 to 505 of type 70 take ORDEM 1 to 5 and positions 2, 4, 6, 8 and 10, two
    // characters each, all with TIPO 0.
    for (int i = 1; i <= 5; ++i)
      host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO,"
                                  " POSICAO, TAMANHO, TIPO) VALUES (%1, 70, %2, 'Campo %2', 'VALOR_DOCUMENTO', %3, 2, 0)")
                       .arg(500 + i)
                       .arg(i)
                       .arg(i * 2));
    // ORDEM 9 with TIPO 1 leaves a gap on purpose: numbering over both kinds would give the next
    // field 10 instead of 6.
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO,"
                                " POSICAO, TAMANHO, TIPO) VALUES (510, 70, 9, 'Linha', 'VALOR_DOCUMENTO', 1, 5, 1)"));
  }
  void TearDown() override {
    // A test may end before the list is opened, hence the check. The list goes first, while the
    // search forms and the base fixture it was built on still exist.
    if (lista)
      lista->Free();
    zorda::framework::F_PesquisaGlobal->Free();
    zorda::framework::F_PesquisaGlobal5->Free();
    LibraryTest::TearDown();
  }
  TF_Banco* abreLista() {
    lista = zorda::ui::create<TF_Banco>(&app);
    lista->Show();
    return lista;
  }
  // The editor opened by B_Altera shows the list's current row, so the bank must be found before
  // the click.
  void vaiPara(int banco) { ASSERT_TRUE(lista->Q_Banco.locate(QStringLiteral("CODIGO_BANCO"), banco)); }
  // A field of the list's current bank row. While the editor is open this is the row being edited,
  // including values not yet saved.
  zorda::data::Field& campo(const char* c) { return lista->Q_Banco.fieldByName(QLatin1String(c)); }
  // Null until abreLista() is called, which TearDown relies on.
  TF_Banco* lista = nullptr;
};

}  // namespace

// A new bank starts with the registry's defaults; a remittance number of 0 is stored as 1 and the
// due date's position stays empty.
TEST_F(Banco, NewBankDefaultsAndRemittanceAtLeastOne) {
  ScriptedMessages msgs;
  abreLista();
  EXPECT_EQ(lista->Caption(), QStringLiteral("Banco"));
  // Runs inside B_Novo->Click() further down. The defaults are read first, before any value is set
  // by the test.
  msgs.expectModal(QStringLiteral("TF_Banco_Detalhe"), [&](TForm& f) {
    auto& d = static_cast<TF_Banco_Detalhe&>(f);
    EXPECT_EQ(d.Caption(), QStringLiteral("Detalhes do Banco"));
    EXPECT_FALSE(d.DBEdit1->isReadOnly()) << "a new bank is never locked";
    EXPECT_EQ(campo("LEIAUTE_PAGFOR").asString(), QStringLiteral("CNAB 240"));
    EXPECT_EQ(campo("ANO_QUANTIDADE_CASAS").asInteger(), 4);
    EXPECT_EQ(campo("DESCRICAO_VENCIMENTO").asString(), QStringLiteral("BOM PARA "));
    EXPECT_EQ(campo("NUMERO_INICIAL_REMESSA_PAGFOR").asInteger(), 1);
    EXPECT_EQ(campo("TIPO_NUMERACAO_BOLETO").asString(), QStringLiteral("B"));
    EXPECT_EQ(campo("COLUNA_ANO_CHEQUE3").asString(), QStringLiteral("0"));
    // Null and not 0: an unset position must stay distinguishable from a position typed as zero.
    EXPECT_TRUE(campo("LINHA_VENCIMENTO").isNull());
    EXPECT_TRUE(campo("DIGITO_IMPRESSORA_CHEQUE").isNull());
    // A code not registered empties name and home page.
    campo("NOME").setValue(QStringLiteral("Rascunho"));
    campo("CODIGO_BANCO").setValue(77);
    // The exit handler is called directly, so the lookup runs without moving the focus between
    // controls.
    d.DBEdit1Exit(d.DBEdit1);
    EXPECT_TRUE(campo("NOME").isNull());
    // Code 1 is registered, so the same handler now fills the row from that bank, home page
    // included.
    campo("CODIGO_BANCO").setValue(1);
    d.DBEdit1Exit(d.DBEdit1);
    EXPECT_EQ(campo("HOME_PAGE").asString(), QStringLiteral("bb.com.br"));
    // Back to the free code 77, this time without the exit handler: it would empty the name again,
    // and code 1 already belongs to a bank.
    campo("CODIGO_BANCO").setValue(77);
    campo("NOME").setValue(QStringLiteral("Banco Setenta e Sete"));
    // The query after the save expects 1 here.
    campo("NUMERO_INICIAL_REMESSA_PAGFOR").setValue(0);
    d.B_Grava->Click();
  });
  lista->B_Novo->Click();
  EXPECT_EQ(msgs.verify(), QString());
  // NVL turns a null position into "-", so null and 0 read differently. The blank after "BOM PARA"
  // belongs to the stored default and must survive.
  EXPECT_EQ(committed(QStringLiteral("SELECT NOME || '|' || NUMERO_INICIAL_REMESSA_PAGFOR || '|' || IMPRESSAO_OITAVOS || '|' ||"
                                     " DESCRICAO_VENCIMENTO || '|' || NVL(TO_CHAR(COLUNA_VENCIMENTO), '-') FROM ZORDA_FIN.BANCO"
                                     " WHERE CODIGO_BANCO = 77")),
            QStringLiteral("Banco Setenta e Sete|1|0|BOM PARA |-"));
}

// Code, name and the correspondent flag are locked for a bank with a homologated account of its own
// or whose account is the correspondent of a homologated one; free for the others.
TEST_F(Banco, IdentityLockByOwnAndCorrespondentAccount) {
  ScriptedMessages msgs;
  abreLista();
  // Bank 1 owns homologated account 100; bank 237 owns account 200, the correspondent of 100; bank
  // 341 has account 300, which neither rule touches.
  const struct {
    int banco;
    bool travado;
  } casos[] = {{1, true}, {237, true}, {341, false}};
  for (const auto& c : casos) {
    vaiPara(c.banco);
    msgs.expectModal(QStringLiteral("TF_Banco_Detalhe"), [&](TForm& f) {
      auto& d = static_cast<TF_Banco_Detalhe&>(f);
      EXPECT_EQ(d.DBEdit1->isReadOnly(), c.travado) << c.banco;
      EXPECT_EQ(d.DBEdit2->isReadOnly(), c.travado) << c.banco;
      // The check box is locked by disabling it, the two edits by making them read-only, so the
      // expectation is turned round.
      EXPECT_EQ(d.DBCheckBox1->isEnabled(), !c.travado) << c.banco;
      // Leaves without saving, so one bank's round changes nothing for the next.
      d.B_Sair->Click();
    });
    lista->B_Altera->Click();
  }
  EXPECT_EQ(msgs.verify(), QString());
}

// ISPB takes digits and backspace only.
TEST_F(Banco, IspbAcceptsDigitsOnly) {
  abreLista();
  // The key handler needs no open dialog, so the list's editor is used as it stands.
  auto* d = lista->F_Banco_Detalhe;
  // The handler refuses a key by setting it to character 0, as in VCL key events. QChar(8) is
  // backspace, which must pass or a typed digit could not be erased.
  for (const auto& [tecla, aceita] : std::initializer_list<std::pair<QChar, bool>>{{u'7', true}, {u'a', false}, {QChar(8), true}, {u'-', false}}) {
    // A copy, because the handler takes the key by reference and the failure message still needs
    // the original.
    QChar k = tecla;
    d->DBEdit_ISPBKeyPress(d->DBEdit_ISPB, k);
    EXPECT_EQ(k != QChar(0), aceita) << int(tecla.unicode());
  }
}

// Adding a product offers only those not linked to the bank; the chosen one is stored at once;
// cancelling adds nothing.
TEST_F(Banco, ProductsOfferOnlyUnlinkedOnes) {
  ScriptedMessages msgs;
  abreLista();
  vaiPara(341);
  msgs.expectModal(QStringLiteral("TF_Banco_Detalhe"), [&](TForm& f) {
    auto& d = static_cast<TF_Banco_Detalhe&>(f);
    // The search opens inside the editor's dialog, so this expectation is nested and added just
    // before the click that uses it.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal5;
      QStringList ofertados;
      for (p.Query.first(); !p.Query.eof(); p.Query.next())
        ofertados << p.Query.field(0).asString();
      // Product 2 is already linked to bank 341 by row 900, which leaves 1 and 3 of the three
      // products.
      EXPECT_EQ(ofertados, (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
      // The loop above left the query at its end. B_OK takes the current row, so product 3 has to
      // be made current first.
      p.Query.locate(QStringLiteral("Código"), 3);
      p.B_OK->Click();
    });
    d.B_AdicionaProduto->Click();
    // The linked product 2 plus the chosen 3; cancelling the second search must leave the count at
    // 2.
    EXPECT_EQ(d.Q_Produto.recordCount(), 2);
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) { zorda::framework::F_PesquisaGlobal5->B_Cancela->Click(); });
    d.B_AdicionaProduto->Click();
    EXPECT_EQ(d.Q_Produto.recordCount(), 2);
    // The editor is left without saving the bank, yet the query below expects product 3: the link
    // is stored by the addition itself.
    d.B_Sair->Click();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(ID_PRODUTO_FINANCEIRO, ',') WITHIN GROUP (ORDER BY ID_PRODUTO_FINANCEIRO)"
                                     " FROM ZORDA_FIN.BANCO_PRODUTO_FINANCEIRO WHERE CODIGO_BANCO = 341")),
            QStringLiteral("2,3"));
}

// A second default type of a bank is refused; saving the default itself again is allowed.
TEST_F(Banco, SecondDefaultTypeRefused) {
  ScriptedMessages msgs;
  abreLista();
  vaiPara(341);
  msgs.expectModal(QStringLiteral("TF_Banco_Detalhe"), [&](TForm& f) {
    auto& d = static_cast<TF_Banco_Detalhe&>(f);
    // Type 71 is not the default, while type 70 of the same bank is, so ticking the box on 71
    // makes the clash.
    ASSERT_TRUE(d.Q_TipoCodBar.locate(QStringLiteral("ID_TIPO_CODBAR"), 71));
    msgs.expectModal(QStringLiteral("TF_TipoCodBar"), [&](TForm& t) {
      auto& e = static_cast<TF_TipoCodBar&>(t);
      msgs.expectMessage(u("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."));
      e.DBCheckBox_Padrao->click();
      EXPECT_THROW(e.B_Grava->Click(), zorda::ui::EAbort);
      EXPECT_EQ(d.Q_TipoCodBar.state(), zorda::data::DataSetState::Edit) << "the save was refused";
      // The refused row is still in edit with the box ticked. Cancelling drops that change, so 71
      // stays at 0 and the query can move to type 70.
      d.Q_TipoCodBar.cancel();
      e.B_Sair->Click();
    });
    d.B_ModificaTipo->Click();
    ASSERT_TRUE(d.Q_TipoCodBar.locate(QStringLiteral("ID_TIPO_CODBAR"), 70));
    // No message is scripted this time: type 70 is the default already, so the check has to leave
    // out the row being saved.
    msgs.expectModal(QStringLiteral("TF_TipoCodBar"), [&](TForm& t) {
      auto& e = static_cast<TF_TipoCodBar&>(t);
      d.Q_TipoCodBar.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Boleto Itau novo"));
      e.B_Grava->Click();
      e.B_Sair->Click();
    });
    d.B_ModificaTipo->Click();
    d.B_Sair->Click();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT DESCRICAO || '|' || CODIGO_BARRA_PADRAO FROM ZORDA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 70")),
            QStringLiteral("Boleto Itau novo|1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_BARRA_PADRAO FROM ZORDA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 71")), QStringLiteral("0"));
}

// A new field of a type whose bar-code fields go 1 to 5 starts at ORDEM 6, TIPO 0 (the line field's
// 9 does not count); a name in lower case is refused against the catalogue; the row added has no bank.
TEST_F(Banco, NewFieldOrderAndNameCheckedInCatalogue) {
  ScriptedMessages msgs;
  abreLista();
  vaiPara(341);
  msgs.expectModal(QStringLiteral("TF_Banco_Detalhe"), [&](TForm& f) {
    auto& d = static_cast<TF_Banco_Detalhe&>(f);
    ASSERT_TRUE(d.Q_TipoCodBar.locate(QStringLiteral("ID_TIPO_CODBAR"), 70));
    msgs.expectModal(QStringLiteral("TF_TipoCodBar"), [&](TForm& t) {
      auto& e = static_cast<TF_TipoCodBar&>(t);
      // The five bar-code fields and the one line field.
      EXPECT_EQ(e.Q_Campos.recordCount(), 6);
      EXPECT_EQ(e.Q_Campos.fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString(), u("Código Barra"));
      msgs.expectModal(QStringLiteral("TF_Config_Boleto"), [&](TForm& c) {
        auto& cb = static_cast<TF_Config_Boleto&>(c);
        // The highest ORDEM among the TIPO 0 fields is 5, so the new one gets 5 + 1 = 6; counting
        // the line field would give 9 + 1 = 10.
        EXPECT_EQ(e.Q_Campos.fieldByName(QStringLiteral("ORDEM")).asInteger(), 6);
        EXPECT_EQ(e.Q_Campos.fieldByName(QStringLiteral("TIPO")).asInteger(), 0);
        e.Q_Campos.fieldByName(QStringLiteral("NOME_CAMPO")).setValue(QStringLiteral("valor_documento"));
        msgs.expectMessage(TMsgDlgType::mtError, u("Nome de Campo Inválido!"));
        // Leaving the field shows the message and lets the user go on; the save repeats the check
        // and stops with EAbort. Hence the message is scripted twice.
        cb.DBEdit_CampoExit(cb.DBEdit_Campo);
        msgs.expectMessage(TMsgDlgType::mtError, u("Nome de Campo Inválido!"));
        EXPECT_THROW(cb.B_Grava->Click(), zorda::ui::EAbort);
        e.Q_Campos.fieldByName(QStringLiteral("NOME_CAMPO")).setValue(QStringLiteral("NOSSO_NUMERO"));
        cb.DBEdit_CampoExit(cb.DBEdit_Campo);
        // The description was still empty, and leaving the field with a valid name fills it with
        // that name.
        EXPECT_EQ(e.Q_Campos.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("NOSSO_NUMERO"));
        e.Q_Campos.fieldByName(QStringLiteral("POSICAO")).setValue(20);
        e.Q_Campos.fieldByName(QStringLiteral("TAMANHO")).setValue(5);
        cb.B_Grava->Click();
        cb.B_Sair->Click();
      });
      e.B_AdicionaCampo->Click();
      // Six fields before plus the new one, read after the field dialog has closed.
      EXPECT_EQ(e.Q_Campos.recordCount(), 7);
      e.B_Sair->Click();
    });
    d.B_ModificaTipo->Click();
    d.B_Sair->Click();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(msgs.verify(), QString());
  // "-" stands for a null CODIGO_BANCO: the field belongs to its bank through the type alone.
  EXPECT_EQ(committed(QStringLiteral("SELECT ORDEM || '|' || TIPO || '|' || NVL(TO_CHAR(CODIGO_BANCO), '-') FROM ZORDA_FIN.CONFIG_BOLETO"
                                     " WHERE NOME_CAMPO = 'NOSSO_NUMERO'")),
            QStringLiteral("6|0|-"));
}

// Deleting a type with fields asks about the fields, then the base confirmation: declining the latter
// keeps the type and its fields; accepting both removes both.
TEST_F(Banco, DeclinedTypeDeleteKeepsItsFields) {
  ScriptedMessages msgs;
  abreLista();
  vaiPara(341);
  // Shown when the type still has fields. The text is compared whole, line break included.
  const QString pergunta = u("Existem registros de campos para esse tipo de CodBar.\nDeseja excluir eles para poder continuar?");
  msgs.expectModal(QStringLiteral("TF_Banco_Detalhe"), [&](TForm& f) {
    auto& d = static_cast<TF_Banco_Detalhe&>(f);
    ASSERT_TRUE(d.Q_TipoCodBar.locate(QStringLiteral("ID_TIPO_CODBAR"), 70));
    // Two questions in a fixed order, with answers of different kinds: IDYES for the fields, a
    // modal result for the base confirmation.
    msgs.expectMessage(pergunta, IDYES).expectMessage(u("Deseja excluir registro?"), mrNo);
    d.B_ExcluiTipo->Click();
    // The yes to the first question must not delete anything yet. If the fields went before the
    // second answer, declining it would leave the type with 0 fields instead of 6.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = 70")), QStringLiteral("6"));
    // Proves that the type survived and makes it current again for the next attempt.
    ASSERT_TRUE(d.Q_TipoCodBar.locate(QStringLiteral("ID_TIPO_CODBAR"), 70));
    // A no here ends the deletion, so no base confirmation is scripted after it.
    msgs.expectMessage(pergunta, IDNO);
    d.B_ExcluiTipo->Click();
    ASSERT_TRUE(d.Q_TipoCodBar.locate(QStringLiteral("ID_TIPO_CODBAR"), 70));
    msgs.expectMessage(pergunta, IDYES).expectMessage(u("Deseja excluir registro?"), mrYes);
    d.B_ExcluiTipo->Click();
    // A type without fields asks only the base confirmation.
    ASSERT_TRUE(d.Q_TipoCodBar.locate(QStringLiteral("ID_TIPO_CODBAR"), 71));
    msgs.expectMessage(u("Deseja excluir registro?"), mrYes);
    d.B_ExcluiTipo->Click();
    d.B_Sair->Click();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 341")), QStringLiteral("0"));
  // Counted by type and not by bank, because these fields carry no bank code; a field left behind
  // by the deleted type would show here.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = 70")), QStringLiteral("0"));
}

// The copy to another bank: an unknown destination keeps the dialog open and copies nothing; a copy
// carries the destination bank on every field and is never the destination's default.
TEST_F(Banco, CopyToAnotherBank) {
  ScriptedMessages msgs;
  abreLista();
  vaiPara(341);
  msgs.expectModal(QStringLiteral("TF_Banco_Detalhe"), [&](TForm& f) {
    auto& d = static_cast<TF_Banco_Detalhe&>(f);
    ASSERT_TRUE(d.Q_TipoCodBar.locate(QStringLiteral("ID_TIPO_CODBAR"), 70));
    // The labels must name the row current in the editor when B_CopiaTipo was clicked, which is
    // why type 70 is located first.
    msgs.expectModal(QStringLiteral("TF_Copia_Config_Boleto"), [&](TForm& c) {
      auto& cp = static_cast<TF_Copia_Config_Boleto&>(c);
      EXPECT_EQ(cp.Label_BancoOrigem->Caption(), QStringLiteral("341 - Itau"));
      EXPECT_EQ(cp.Label_TipoCodBar->Caption(), QStringLiteral("70 - Boleto Itau"));
      // Bank 999 is not registered. The exit handler is not called here, so B_OK has to check the
      // destination itself.
      cp.Edit_BancoDestino->setValue(999);
      msgs.expectMessage(u("Banco Destino informado (999) não encontrado !\nInforme um Banco válido!"));
      cp.B_OK->Click();
      EXPECT_TRUE(cp.isVisible()) << "the dialog stays open";
      cp.Edit_BancoDestino->setValue(237);
      // Leaving the field looks up the destination's name; the second B_OK then copies and closes
      // the dialog.
      cp.Edit_BancoDestinoExit(cp.Edit_BancoDestino);
      EXPECT_EQ(cp.Label_NomeBancoDestino->Caption(), QStringLiteral("Bradesco"));
      cp.B_OK->Click();
    });
    d.B_CopiaTipo->Click();
    EXPECT_EQ(d.Q_TipoCodBar.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asInteger(), 70) << "the remembered row is current again";
    d.B_Sair->Click();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(msgs.verify(), QString());
  // The source type has the flag at 1, so 0 shows that the copy does not take it over. NVL lets a
  // null count as 0.
  EXPECT_EQ(committed(QStringLiteral("SELECT DESCRICAO || '|' || NVL(CODIGO_BARRA_PADRAO, 0) FROM ZORDA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 237")),
            QStringLiteral("Boleto Itau|0"));
  // The orders add up to 1 + 2 + 3 + 4 + 5 + 9 = 24, so order and line field were copied too. The
  // source fields have no bank, and a copy without bank 237 would fall out of the count of 6.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) || '|' || SUM(ORDEM) || '|' || MIN(C.CODIGO_BANCO) FROM ZORDA_FIN.CONFIG_BOLETO C,"
                                     " ZORDA_FIN.TIPO_CODBAR T WHERE T.ID_TIPO_CODBAR = C.ID_TIPO_CODBAR AND T.CODIGO_BANCO = 237"
                                     " AND C.CODIGO_BANCO = 237")),
            QStringLiteral("6|24|237"));
}

// A statement mapping starts with "Atualiza Extrato" and "Texto Exato"; a debit history in the credit
// field is refused; an empty description is refused; a mapping without codes is stored.
TEST_F(Banco, StatementMappingChecksTheHistoryKind) {
  ScriptedMessages msgs;
  abreLista();
  vaiPara(341);
  msgs.expectModal(QStringLiteral("TF_Banco_Detalhe"), [&](TForm& f) {
    auto& d = static_cast<TF_Banco_Detalhe&>(f);
    msgs.expectModal(QStringLiteral("TF_Banco_Detalhe_Extrato_Bancario"), [&](TForm& t) {
      auto& e = static_cast<TF_Banco_Detalhe_Extrato_Bancario&>(t);
      // The dialog edits the row that the bank's editor has just inserted in its own query, so the
      // values are set and read there.
      auto& x = d.Q_Extrato;
      EXPECT_EQ(x.fieldByName(QStringLiteral("ATUALIZA_EXTRATO")).asInteger(), 1);
      EXPECT_EQ(x.fieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO")).asInteger(), 0);
      EXPECT_EQ(x.fieldByName(QStringLiteral("CODIGO_BANCO")).asInteger(), 341);
      // History 6 belongs to species TAR, of type D, so the credit field refuses it.
      x.fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).setValue(6);
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Histórico Bancário não é do tipo 'Crédito'."));
      EXPECT_THROW(e.DBEdit_CreditoExit(e.DBEdit_Credito), zorda::ui::EAbort);
      // Code 8 is not registered, which has a message of its own, apart from the one for the wrong
      // kind.
      x.fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).setValue(8);
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Histórico Bancário Inexistente."));
      EXPECT_THROW(e.DBEdit_CreditoExit(e.DBEdit_Credito), zorda::ui::EAbort);
      // History 5 belongs to species DEP, of type C. The handler accepts it and fills in the
      // description shown beside the code.
      x.fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).setValue(5);
      e.DBEdit_CreditoExit(e.DBEdit_Credito);
      EXPECT_EQ(x.fieldByName(QStringLiteral("DESC_HIST_CRE")).asString(), QStringLiteral("Deposito em conta"));
      // The same history 5 is wrong on the debit side, which shows that each field checks against
      // its own kind.
      x.fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO_DEB")).setValue(5);
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Histórico Bancário não é do tipo 'Débito'."));
      EXPECT_THROW(e.DBEdit_DebitoExit(e.DBEdit_Debito), zorda::ui::EAbort);
      x.fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO_DEB")).setValue(6);
      e.DBEdit_DebitoExit(e.DBEdit_Debito);
      // Both codes are valid by now, so the empty description is the one thing left to refuse.
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Campo descrição precisa ser preenchido."));
      EXPECT_THROW(e.B_Grava->Click(), zorda::ui::EAbort);
      x.fieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE")).setValue(QStringLiteral("TAR PACOTE"));
      e.B_Grava->Click();
      e.B_Sair->Click();
    });
    d.B_AdicionaExtrato->Click();
    // The debit description is still on the row after the dialog has saved and closed.
    EXPECT_EQ(d.Q_Extrato.fieldByName(QStringLiteral("DESC_HIST_DEB")).asString(), QStringLiteral("Tarifa bancaria"));
    msgs.expectModal(QStringLiteral("TF_Banco_Detalhe_Extrato_Bancario"), [&](TForm& t) {
      auto& e = static_cast<TF_Banco_Detalhe_Extrato_Bancario&>(t);
      // Neither code is filled in, so there is no history whose kind could be checked, and the
      // save goes through.
      d.Q_Extrato.fieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE")).setValue(QStringLiteral("SEM CODIGOS"));
      e.B_Grava->Click();
      e.B_Sair->Click();
    });
    d.B_AdicionaExtrato->Click();
    d.B_Sair->Click();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(msgs.verify(), QString());
  // Ordered by the text, so "SEM CODIGOS" comes before "TAR PACOTE"; "-" stands for a code stored
  // as null.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(HISTORICO_CORRESPONDENTE || '/' || NVL(TO_CHAR(CODIGO_HISTORICO_BANCARIO), '-') || '/' ||"
                                     " NVL(TO_CHAR(CODIGO_HISTORICO_BANCARIO_DEB), '-'), ';') WITHIN GROUP (ORDER BY HISTORICO_CORRESPONDENTE)"
                                     " FROM ZORDA_FIN.HISTORICO_CONCILIACAO_EXTRATO WHERE CODIGO_BANCO = 341")),
            QStringLiteral("SEM CODIGOS/-/-;TAR PACOTE/5/6"));
}

// A column typed in a cheque dialog and left with "Sair" reaches the bank row; "2 - AA" stores 2; the
// positions are stored only when the bank is saved.
TEST_F(Banco, ChequePositionsStoredWithTheBank) {
  ScriptedMessages msgs;
  abreLista();
  vaiPara(341);
  msgs.expectModal(QStringLiteral("TF_Banco_Detalhe"), [&](TForm& f) {
    auto& d = static_cast<TF_Banco_Detalhe&>(f);
    // Expected by the name of the value dialog but used through TF_Detalhe_Banco_Cheque, whose
    // members are enough for the column.
    msgs.expectModal(QStringLiteral("TF_Detalhe_Banco_Cheque_Valores"), [&](TForm& c) {
      auto& ch = static_cast<TF_Detalhe_Banco_Cheque&>(c);
      EXPECT_EQ(ch.Caption(), u("Detalhes do Valor..."));
      // Makes the edit the active control, as when a user is still typing in it. setText alone
      // changes the control's text, and leaving with B_Sair has to carry it to the field.
      ch.setActiveControl(ch.DBEdit_Coluna);
      ch.DBEdit_Coluna->setText(QStringLiteral("57"));
      ch.B_Sair->Click();
    });
    d.B_Valor->Click();
    EXPECT_EQ(campo("COLUNA_VALOR").asString(), QStringLiteral("57"));
    msgs.expectModal(QStringLiteral("TF_Detalhe_Banco_Cheque_Ano"), [&](TForm& c) {
      auto& ch = static_cast<TF_Detalhe_Banco_Cheque_Ano&>(c);
      EXPECT_EQ(ch.DBComboBox_Casas->Items(), (QStringList{QStringLiteral("4 - AAAA"), QStringLiteral("2 - AA")}));
      // The list shows "2 - AA", but the key 2 is what goes to the numeric field.
      ch.DBComboBox_Casas->setKeyValue(2);
      ch.B_Sair->Click();
    });
    d.B_Ano->Click();
    EXPECT_EQ(campo("ANO_QUANTIDADE_CASAS").asInteger(), 2);
    // Both dialogs are closed and the row in memory holds 57, yet the table still has null:
    // closing a cheque dialog does not post the bank.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(TO_CHAR(COLUNA_VALOR), '-') FROM ZORDA_FIN.BANCO WHERE CODIGO_BANCO = 341")), QStringLiteral("-"));
    // Posts the bank row once, with the changes of both dialogs, as the committed "57|2" confirms.
    d.B_Grava->Click();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT COLUNA_VALOR || '|' || ANO_QUANTIDADE_CASAS FROM ZORDA_FIN.BANCO WHERE CODIGO_BANCO = 341")),
            QStringLiteral("57|2"));
}

int main(int argc, char** argv) {
  // The forms are Qt widgets, which cannot be created before the application object exists.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
