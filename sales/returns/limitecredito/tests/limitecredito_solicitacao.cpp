// Credit-limit requests: the list's period and permission, the editor's customer situation and
// locking, and DadosCliente as order entry and the customer form call it.

#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "sales/returns/limitecredito/U_Solicita_Alteracao_Limite_Credito.h"
#include "sales/returns/limitecredito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include <QApplication>

using namespace zorda::sales::returns;
using namespace zorda::ui;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class SolicitacaoTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    mensagens = std::make_unique<ScriptedMessages>();
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(ora::makeDateTime(2024, 3, 10, 15, 30, 0));
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorifico Um')");
    exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, ATIVAR_CONTROLE_ANALI_CREDITO) VALUES (1, 1)");
    exec("INSERT INTO ZORDA_VEN.PERMISSAO_ANALISE_CREDITO (CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO) SELECT 1, USER, 1 FROM DUAL");
    exec("INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1, 'Liberado')");
    // A store (J) of the network headed by 901, and a person (F) on its own.
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, NOME_FANTAZIA, CGC, TIPO_PESSOA, CGC_MATRIZ, LIMITE_CREDITO,"
         " LIMITE_PEDIDO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (900, 'Loja', 'Loja Centro Ltda', 'Loja Centro', '11222333000181', 'J',"
         " '11222333000181', 5000, 800, 1)");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, NOME_FANTAZIA, CGC, TIPO_PESSOA, LIMITE_PEDIDO)"
         " VALUES (901, 'Matriz', 'Rede Matriz SA', 'Rede', '11222333000181', 'J', 3000)");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, NOME_FANTAZIA, CGC, TIPO_PESSOA, LIMITE_CREDITO)"
         " VALUES (902, 'Jose', 'Jose da Silva', 'Ze', '12345678909', 'F', 1000)");
    lista = zorda::ui::create<TF_Solicita_Alteracao_Limite_Credito>(&app);
    F_Solicita_Alteracao_Limite_Credito = lista;
    editor = F_Solicita_Alteracao_Limite_Credito_Detalhe.get();
    ASSERT_NE(editor, nullptr);
  }
  void TearDown() override {
    EXPECT_EQ(mensagens->verify(), QString());
    if (lista)
      lista->Free();
    if (F_Solicita_Alteracao_Limite_Credito_Detalhe) {
      F_Solicita_Alteracao_Limite_Credito_Detalhe->Free();
      F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;
    }
    mensagens.reset();
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
    LibraryTest::TearDown();
  }
  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  void exec(const QString& sql) { host.execute(sql); }
  void pedido(int id, const char* data, const char* situacao = "P", int cliente = 900) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, VALOR_SOLICITADO,"
                        " MOTIVO, SITUACAO, ORIGEM) VALUES (%1, %2, TO_DATE('%3', 'YYYY-MM-DD HH24:MI:SS'), 'ANA', 7000, 'Safra', '%4', 'MA')")
             .arg(id)
             .arg(cliente)
             .arg(QLatin1String(data))
             .arg(QLatin1String(situacao)));
  }

  std::unique_ptr<ScriptedMessages> mensagens;
  TF_Solicita_Alteracao_Limite_Credito* lista = nullptr;
  TF_Solicita_Alteracao_Limite_Credito_Detalhe* editor = nullptr;
};

TEST_F(SolicitacaoTest, PeriodoAteAMeiaNoiteSeguinte) {
  pedido(1, "2024-03-09 23:59:59");
  pedido(2, "2024-03-10 08:00:00");
  pedido(3, "2024-03-11 00:00:00");
  pedido(4, "2024-03-11 00:00:01");
  pedido(5, "2024-03-10 09:00:00", "P", 902);
  lista->dtInicial->setDate(QDate(2024, 3, 10));
  lista->dtFinal->setDate(QDate(2024, 3, 10));
  lista->B_LocalizaClick(lista->btnLocaliza);
  QStringList ids;
  for (lista->MainTable->first(); !lista->MainTable->eof(); lista->MainTable->next())
    ids << lista->MainTable->fieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO")).asString();
  EXPECT_EQ(ids.join(u','), QStringLiteral("2,5,3"));
  // A pending request is drawn in red, the current row white on dark blue.
  lista->MainTable->first();
  EXPECT_EQ(lista->cxGridDBBandedTableView1->cellStyle(1, 1).TextColor, QColor(Qt::red));
  EXPECT_EQ(lista->cxGridDBBandedTableView1->cellStyle(0, 1).Background, QColor(0x0A, 0x24, 0x6A));
  EXPECT_EQ(lista->lblCliente->Caption(), u("< Todos >"));
  lista->edtCliente->setValue(902);
  lista->B_LocalizaClick(lista->btnLocaliza);
  EXPECT_EQ(lista->MainTable->recordCount(), 1);
  EXPECT_EQ(lista->lblCliente->Caption(), QStringLiteral("Jose da Silva"));
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("INFO_SITUACAO")).asString(), QStringLiteral("Pendente"));
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("ORIGEM_SOLICITACAO")).asString(), QStringLiteral("Manual"));
  EXPECT_EQ(lista->cxGridDBBandedTableView1->bands().first(), u("Solicitação"));
  EXPECT_EQ(lista->cxGridDBBandedTableView1->bands().last(), u("Aprovação"));
  // A customer not registered is refused in the filter.
  mensagens->expectMessage(TMsgDlgType::mtWarning, u("Cliente não Cadastrado no Sistema!"));
  lista->edtCliente->setValue(555);
  lista->edtClienteExit(lista->edtCliente);
  EXPECT_EQ(lista->edtCliente->Value(), 0);
}

TEST_F(SolicitacaoTest, Permissao) {
  struct Caso {
    const char* nome;
    const char* preparo;
    const char* mensagem;  // nullptr: the form stays
  } casos[] = {
      {"parameter on, may ask", "UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1", nullptr},
      {"may not ask", "UPDATE ZORDA_VEN.PERMISSAO_ANALISE_CREDITO SET SOLICITAR_CREDITO = 0",
       "Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em Parâmetros de Vendas, abas "
       "Crédito e Cobrança, Análise de Crédito."},
      {"no permission row", "DELETE FROM ZORDA_VEN.PERMISSAO_ANALISE_CREDITO",
       "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise de Crédito\" estiver "
       "marcado. Por favor, verifique!"},
      {"parameter off",
       "BEGIN INSERT INTO ZORDA_VEN.PERMISSAO_ANALISE_CREDITO (CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO) SELECT 1, USER, 1 FROM DUAL;"
       " UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 0; END;",
       "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise de Crédito\" estiver "
       "marcado. Por favor, verifique!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(c.preparo);
    mensagens->expectModal(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito"), [](TForm&) {});
    if (c.mensagem)
      mensagens->expectMessage(TMsgDlgType::mtError, u(c.mensagem));
    lista->ShowModal();
    EXPECT_EQ(mensagens->verify(), QString());
  }
}

// DadosCliente as order entry calls it: a new request of the customer, from the order, customer locked.
TEST_F(SolicitacaoTest, DadosClienteGravaUmaSolicitacao) {
  QString documento, rotulo, mascara, nome;
  bool clienteHabilitado = true, novoHabilitado = true, rede = false;
  QString limitePedido, limiteRede, saldo, situacao;
  mensagens->expectModal(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](TForm&) {
    clienteHabilitado = editor->edtCodigoCliente->isEnabled() || editor->btnCliente->isEnabled();
    novoHabilitado = editor->B_Novo->isEnabled() || editor->Novo1->Enabled;
    rotulo = editor->lblDocumento->Caption() + u'|' + editor->lblRazaoSocial->Caption();
    mascara = editor->edtDocumento->EditMask();
    nome = editor->txtRazaoSocial->Caption();
    rede = editor->lblColunaRede->isVisibleTo(editor);
    limitePedido = editor->linhaLimitePedido.cliente->Caption();
    limiteRede = editor->linhaLimitePedido.rede->Caption();
    saldo = editor->linhaSaldo.cliente->Caption();
    situacao = editor->txtSituacaoCliente->Caption();
    editor->MainTable->fieldByName(QStringLiteral("VALOR_SOLICITADO")).setAsFloat(9000);
    // The reason is cut at 128 characters.
    editor->memMotivo->setPlainText(QString(200, u'x'));
    EXPECT_EQ(editor->memMotivo->Text().size(), 128);
    editor->MainTable->fieldByName(QStringLiteral("MOTIVO")).setAsString(QStringLiteral("Pedido grande"));
  });
  mensagens->expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrYes);
  editor->DadosCliente(900, QStringLiteral("PD"));
  EXPECT_FALSE(clienteHabilitado);
  EXPECT_FALSE(novoHabilitado);
  EXPECT_EQ(rotulo, u("CNPJ |Razão Social "));
  EXPECT_EQ(mascara, QStringLiteral("99.999.999/9999-99;0;_"));
  EXPECT_EQ(nome, QStringLiteral("Loja Centro Ltda"));
  EXPECT_TRUE(rede);
  EXPECT_EQ(limitePedido, QStringLiteral("800,00"));
  EXPECT_EQ(limiteRede, QStringLiteral("3.000,00"));
  EXPECT_EQ(saldo, QStringLiteral("5.000,00"));
  EXPECT_EQ(situacao, QStringLiteral("Liberado"));
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_CLIENTE || '|' || ORIGEM || '|' || SITUACAO || '|' || TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI')"
                                     " || '|' || (CASE WHEN USUARIO = USER THEN 'usuario' END) || '|' || VALOR_SOLICITADO || '|' || MOTIVO"
                                     " FROM ZORDA_FIN.LIMITE_SOLICITACAO")),
            QStringLiteral("900|PD|P|10/03/2024 15:30|usuario|9000|Pedido grande"));
  // Closing gave the controls back.
  EXPECT_TRUE(editor->edtCodigoCliente->isEnabled());
  EXPECT_TRUE(editor->Novo1->Enabled);
}

// A caller that did not create the request list first is told which list is missing; nothing is
// written and the editor does not open.
TEST_F(SolicitacaoTest, DadosClienteSemALista) {
  lista->Free();
  lista = nullptr;
  F_Solicita_Alteracao_Limite_Credito = nullptr;
  ASSERT_NE(F_Solicita_Alteracao_Limite_Credito_Detalhe.get(), nullptr);
  try {
    editor->DadosCliente(900, QStringLiteral("PD"));
    ADD_FAILURE() << "no error";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(e.text(),
              u("A lista \"Solicitação de Limite de Crédito\" (TF_Solicita_Alteracao_Limite_Credito) não foi criada."));
  }
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LIMITE_SOLICITACAO")), QStringLiteral("0"));
}

// A person shows "CPF"/"Nome" and no network column.
TEST_F(SolicitacaoTest, PessoaFisicaSemRede) {
  bool rede = true;
  QString rotulo, mascara;
  mensagens->expectModal(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](TForm&) {
    rede = editor->lblColunaRede->isVisibleTo(editor) || editor->linhaLimitePedido.rede->isVisibleTo(editor);
    rotulo = editor->lblDocumento->Caption() + u'|' + editor->lblRazaoSocial->Caption();
    mascara = editor->edtDocumento->EditMask();
  });
  mensagens->expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
  editor->DadosCliente(902, QStringLiteral("ES"));
  EXPECT_FALSE(rede);
  EXPECT_EQ(rotulo, QStringLiteral("CPF |Nome "));
  EXPECT_EQ(mascara, QStringLiteral("999.999.999-99;0;_"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LIMITE_SOLICITACAO")), QStringLiteral("0"));
}

// An approved request is only looked at; a pending one is changed (reason and amount only).
TEST_F(SolicitacaoTest, AprovadaTravadaPendenteAlteravel) {
  pedido(1, "2024-03-10 08:00:00", "A");
  pedido(2, "2024-03-10 09:00:00", "P");
  lista->dtInicial->setDate(QDate(2024, 3, 10));
  lista->dtFinal->setDate(QDate(2024, 3, 10));
  lista->B_LocalizaClick(lista->btnLocaliza);
  struct Caso {
    int id;
    bool travada;
  } casos[] = {{1, true}, {2, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(lista->MainTable->locate(QStringLiteral("ID_LIMITE_SOLICITACAO"), c.id));
    bool valor = false, motivo = false, grava = false, cliente = true;
    mensagens->expectModal(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](TForm&) {
      valor = editor->edtValorSolicitado->isEnabled();
      motivo = editor->memMotivo->isEnabled();
      grava = editor->B_Grava->isEnabled();
      cliente = editor->edtCodigoCliente->isEnabled();
      if (!c.travada)
        editor->MainTable->fieldByName(QStringLiteral("VALOR_SOLICITADO")).setAsFloat(7500);
    });
    if (!c.travada)
      mensagens->expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrYes);
    lista->B_AlteraClick(lista->B_Altera);
    EXPECT_EQ(mensagens->verify(), QString());
    EXPECT_EQ(valor, !c.travada);
    EXPECT_EQ(motivo, !c.travada);
    EXPECT_EQ(grava, !c.travada);
    EXPECT_FALSE(cliente);
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(ID_LIMITE_SOLICITACAO || ':' || VALOR_SOLICITADO || ':' || SITUACAO, ' ')"
                                     " WITHIN GROUP (ORDER BY ID_LIMITE_SOLICITACAO) FROM ZORDA_FIN.LIMITE_SOLICITACAO")),
            QStringLiteral("1:7000:A 2:7500:P"));
  // Deleting is allowed in any situation.
  ASSERT_TRUE(lista->MainTable->locate(QStringLiteral("ID_LIMITE_SOLICITACAO"), 1));
  mensagens->expectMessage(u("Deseja excluir registro?"), mrYes);
  lista->B_ExcluiClick(lista->B_Exclui);
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LIMITE_SOLICITACAO")), QStringLiteral("1"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
