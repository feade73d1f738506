// The goods-return wizard driven as the host's return screen drives it, inside the caller's
// transaction: the pages and buttons after each press, the registration of the return, the payable
// title of a kind 7 return and its link, the cancellation, and the refusals of the buttons whose screen
// (in a library that builds on this one) is not installed.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/tests/librarytest.h"
#include "platform/data/memtable.h"
#include "platform/ui/scripted.h"
#include "sales/returns/InstrucaoDevolucao.h"
#include "sales/returns/TituloPagarDevolucao.h"
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"

#include <QApplication>
#include <QDir>

using namespace zorda::sales::returns;
using namespace zorda::ui;

class Assistente : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    exec("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA, CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL) VALUES (1, 55, 1)");
    exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'Real', 'R$')");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (1, 'Frigorifico Um', 1)");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (2, 'DUP', 'Duplicata')");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO_USUARIO (SEQUENCIAL_ESPECIE_TITULO, USUARIO) VALUES (2, USER)");
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, SITUACAO) VALUES (700, 'Cliente Fornecedor', 'A')");
    exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_TITULO_PAGAR) VALUES (1, 'Usuario', USER, 1)");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME) VALUES (900, 'Cliente Um')");
    exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, OPERACAO) VALUES (1, 'Venda', 'V')");
    exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, OPERACAO) VALUES (2, 'Bonificacao', 'B')");
    exec("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (500, 1, 900, 1)");
    exec("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (501, 1, 900, 2)");
    exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (1, 500, 11, 10)");
    exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (2, 500, 12, 10)");
    exec("INSERT INTO ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO) VALUES (3, 'Avaria')");
    itens.addField(zorda::data::FieldType::Float, QStringLiteral("SEQUENCIAL_PRODUTO"));
    itens.addField(zorda::data::FieldType::Float, QStringLiteral("QUANTIDADE"));
    itens.addField(zorda::data::FieldType::Float, QStringLiteral("DESCONTO"));
    itens.createDataSet();
    itens.appendRecord({11, 2, 1.5});
    itens.appendRecord({12, 3, 0});
    devolucao.pedido_devolvido = 500;
    devolucao.nota_devolvida = 0;
    devolucao.empresa_devolucao = 1;
    devolucao.cliente_devolucao = 900;
    devolucao.fornecedor_cliente = 700;
    devolucao.valor_devolucao = 150;
    devolucao.itens_devolvidos = &itens;
    devolucao.remove_item = [this] {
      ++removidos;
      itens.deleteRecord();
    };
    // The payables list's new title, as PatchFaturamento hands it to the wizard when it loads.
    abreTituloPagarDevolucao = [](TComponent* owner, const TituloPagarDevolucao& t, const std::function<void(double)>& aposEditor) {
      zorda::finance::payables::NovoTituloPagarDevolucao(owner, t.empresa, t.fornecedor, t.valor, aposEditor);
    };
    host.startTransaction();  // the return screen's transaction
  }
  void TearDown() override {
    abreTituloPagarDevolucao = nullptr;
    if (w) {
      F_DevolucaoMercadoriaAssistente = nullptr;
      w->Free();
    }
    if (host.inTransaction())
      host.rollback();
    LibraryTest::TearDown();
  }
  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  TF_DevolucaoMercadoriaAssistente* abre(int tipo) {
    devolucao.modalidade_devolucao = tipo;
    w = zorda::ui::create<TF_DevolucaoMercadoriaAssistente>(&app, &devolucao);
    F_DevolucaoMercadoriaAssistente = w;
    w->FormShow(w);
    return w;
  }
  // Reason 3 typed and validated.
  void informaMotivo() {
    w->CurrencyEdit1->setText(QStringLiteral("3"));
    w->ValidaMotivo();
  }
  // Registration answered Yes; the information at its end when expected.
  void registra(bool conclui = true) {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtConfirmation, QString::fromUtf8("Confirma atualização do pedido? "), mrYes);
    if (conclui)
      msgs.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Processamento Concluído!"));
    w->B_GerarPedidoClick(w->B_GerarPedido);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // "page:button states" of the current page: V back, A forward, C cancel; upper case enabled.
  QString estado() {
    const int p = w->paginaAtual();
    const PaginaAssistente& pg = w->Paginas[p];
    QString s = QString::number(p) + u':';
    s += pg.voltar ? (pg.voltar->isEnabled() ? u'V' : u'v') : u'-';
    s += pg.avancar->isEnabled() ? u'A' : u'a';
    s += pg.cancelar->isEnabled() ? u'C' : u'c';
    return s;
  }
  QString scalarText(const char* sql) { return scalar(QString::fromUtf8(sql)); }

  zorda::data::MemTable itens;
  DevolucaoEmAndamento devolucao;
  TF_DevolucaoMercadoriaAssistente* w = nullptr;
  int removidos = 0;
};

TEST_F(Assistente, NavegacaoPorTipo) {
  struct Caso {
    int tipo;
    QStringList passos;  // after showing, after the reason, after "Avançar>" on page 6, after the registration, after page 0's forward
  };
  const Caso casos[] = {
      {0, {"6:-aC", "6:-AC", "0:VaC", "0:vAC", "1:VaC"}},
      {1, {"6:-aC", "6:-AC", "0:VaC", "0:vAC", "4:VaC"}},
      {3, {"6:-aC", "6:-AC", "0:VaC", "0:vAC", "1:VaC"}},
      {6, {"6:-aC", "6:-AC", "0:VaC", "0:vAC", "9:VaC"}},
      {5, {"6:-aC", "6:-AC", "6:-AC"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    abre(c.tipo);
    QStringList obtido{estado()};
    informaMotivo();
    obtido << estado();
    w->AvancarClick(6);
    obtido << estado();
    if (c.passos.size() > 3) {
      registra();
      obtido << estado();
      w->AvancarClick(0);
      obtido << estado();
    }
    EXPECT_EQ(obtido, c.passos);
    host.rollback();
    host.startTransaction();
    F_DevolucaoMercadoriaAssistente = nullptr;
    w->Free();
    w = nullptr;
  }
}

// The re-billing kind walked through its later pages and back, each press with the page and buttons
// it leaves; the manual transfer offered only under "METODO_E".
TEST_F(Assistente, RefaturamentoIdaEVoltaPelasPaginas) {
  for (const char* metodo : {"METODO_C", "METODO_E"}) {
    SCOPED_TRACE(metodo);
    host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = '%1'").arg(QLatin1String(metodo)));
    abre(1);
    informaMotivo();
    w->AvancarClick(6);
    registra();
    struct Passo {
      bool avanca;
      const char* depois;
    };
    const Passo passos[] = {{true, "4:VaC"},  {false, "0:vAC"}, {true, "4:VaC"},  {true, "8:VAC"},  {false, "4:vAC"},
                            {true, "8:VAC"},  {true, "11:VAC"}, {false, "8:VAC"}, {true, "11:VAC"}, {true, "1:VaC"},
                            {false, "11:VAC"}};
    QStringList obtido, esperado;
    for (const Passo& p : passos) {
      const int pagina = w->paginaAtual();
      if (p.avanca)
        w->AvancarClick(pagina);
      else
        w->VoltarClick(pagina);
      obtido << estado();
      esperado << QLatin1String(p.depois);
    }
    EXPECT_EQ(obtido, esperado);
    EXPECT_EQ(w->Paginas[1].avancar->text(), QStringLiteral("&Concluir"));
    EXPECT_EQ(!w->b_ExpManual->isHidden(), QByteArray(metodo) == "METODO_E");
    EXPECT_FALSE(devolucao.devolucao_concluida);
    host.rollback();
    host.startTransaction();
    F_DevolucaoMercadoriaAssistente = nullptr;
    w->Free();
    w = nullptr;
  }
}

// The back buttons of the other kinds.
TEST_F(Assistente, VoltarLevaAPaginaDoTipo) {
  struct Caso {
    int tipo;
    int pagina;
    int destino;
  };
  const Caso casos[] = {{0, 1, 0}, {3, 1, 0}, {6, 9, 0}, {8, 5, 0}, {8, 10, 6}, {0, 0, 6}, {4, 7, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + "/" + std::to_string(c.pagina));
    abre(c.tipo);
    w->mostraPagina(c.pagina);
    w->VoltarClick(c.pagina);
    EXPECT_EQ(w->paginaAtual(), c.destino);
    F_DevolucaoMercadoriaAssistente = nullptr;
    w->Free();
    w = nullptr;
  }
}

TEST_F(Assistente, RetornoDeBonificacaoConcluiSoComCategoriaDeBonificacao) {
  struct Caso {
    double pedido;
    bool concluida;
    const char* depois;
  };
  exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (3, 501, 11, 10)");
  exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (4, 501, 12, 10)");
  host.commit();
  host.startTransaction();
  const Caso casos[] = {{501, true, "0:vAc"}, {500, false, "1:VaC"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pedido);
    devolucao.pedido_devolvido = c.pedido;
    devolucao.devolucao_concluida = false;
    abre(4);
    informaMotivo();
    w->AvancarClick(6);
    registra();
    w->AvancarClick(0);
    EXPECT_EQ(devolucao.devolucao_concluida, c.concluida);
    if (!c.concluida) {
      EXPECT_EQ(estado(), QLatin1String(c.depois));
      EXPECT_EQ(w->Paginas[1].avancar->text(), QString::fromUtf8("&Avançar >"));
    }
    host.rollback();
    host.startTransaction();
    F_DevolucaoMercadoriaAssistente = nullptr;
    w->Free();
    w = nullptr;
  }
}

TEST_F(Assistente, AbatimentoOutraVendaPedeOPedidoEmAberto) {
  exec("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (502, 1, 900, 1)");
  exec("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA) VALUES (2, 1)");
  exec("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (2, 502)");
  exec("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 1");
  abre(8);
  informaMotivo();
  w->AvancarClick(6);
  EXPECT_EQ(estado(), QStringLiteral("10:VaC"));
  w->ValidaPedidoAbatimento(501);  // no open receivable title: refused without a message
  EXPECT_EQ(estado(), QStringLiteral("10:VaC"));
  w->ValidaPedidoAbatimento(502);
  EXPECT_EQ(estado(), QStringLiteral("10:VAC"));
  w->AvancarClick(10);
  registra();
  EXPECT_EQ(scalarText("SELECT TIPO_DEVOLUCAO || '|' || SEQUENCIAL_PEDIDO_ABATIMENTO FROM ZORDA_VEN.DEVOLUCAO_PEDIDO"), QStringLiteral("O|502"));
  w->AvancarClick(0);
  EXPECT_EQ(estado(), QStringLiteral("5:VaC"));
}

TEST_F(Assistente, TipoInstrucoesAbreNaPaginaCincoSemRegistro) {
  abre(2);
  EXPECT_EQ(estado(), QStringLiteral("5:vaC"));
  EXPECT_EQ(w->Paginas[5].avancar->text(), QStringLiteral("&Concluir"));
  EXPECT_EQ(devolucao.assistente_ativo, 1);
}

TEST_F(Assistente, MotivoZeroEAceitoSemCadastro) {
  abre(0);
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("É necessário informar o motivo da Devolução! "));
  w->CurrencyEdit1->setText(QStringLiteral("0"));
  w->ValidaMotivo();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_FALSE(w->Paginas[6].avancar->isEnabled());
  w->CurrencyEdit1->setText(QStringLiteral("77"));  // no such reason: accepted, empty description
  w->ValidaMotivo();
  EXPECT_TRUE(w->Paginas[6].avancar->isEnabled());
  EXPECT_EQ(w->lblDescricaoMotivo->text(), QString());
  informaMotivo();
  EXPECT_EQ(w->lblDescricaoMotivo->text(), QStringLiteral("Avaria"));
}

TEST_F(Assistente, RegistroChamaOPacoteComOsArgumentos) {
  struct Caso {
    int tipo;
    bool quebra;
    double agrupado;
    const char* esperado;  // type|invoice
  };
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (8001, 1, 500)");
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (8002, 2, 501)");
  exec("INSERT INTO ZORDA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, 501)");
  exec("INSERT INTO ZORDA_VEN.ITEM_DISTRIBUICAO_PEDIDO (ID_ITEM_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO, ID_DISTRIBUICAO_PEDIDO) VALUES (1, 500, 1)");
  exec("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA) VALUES (1, 1)");
  exec("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (1, 501)");
  devolucao.nota_devolvida = 8001;
  host.commit();  // the fixture's invoices stay for every case
  host.startTransaction();
  const Caso casos[] = {
      {0, false, 0, "D|8001"}, {0, true, 0, "Q|8001"}, {3, false, 0, "B|8001"}, {4, false, 0, "B|8001"},
      {1, false, 0, "R|8001"}, {6, false, 1, "D|8002"}, {7, true, 1, "Q|8002"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    devolucao.quebra_peso = c.quebra;
    devolucao.pedido_agrupado = c.agrupado;
    abre(c.tipo);
    informaMotivo();
    w->AvancarClick(6);
    registra();
    EXPECT_EQ(scalar(QStringLiteral("SELECT TIPO_DEVOLUCAO || '|' || SEQUENCIAL_NOTA_SAIDA || '|' || CODIGO_MOTIVO_DEVOLUCAO FROM"
                                    " ZORDA_VEN.DEVOLUCAO_PEDIDO WHERE ID_DEVOLUCAO_PEDIDO = %1")
                         .arg(devolucao.id_devolucao_pedido)),
              QLatin1String(c.esperado) + QStringLiteral("|3"));
    EXPECT_EQ(scalarText("SELECT LISTAGG(QUANTIDADE_DEVOLVIDA || '/' || DESCONTO_DEVOLUCAO, ';') WITHIN GROUP (ORDER BY SEQUENCIAL_PRODUTO)"
                         " FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 500"),
              QStringLiteral("2/1,5;3/0"));
    EXPECT_FALSE(w->B_GerarPedido->isEnabled());
    host.rollback();
    host.startTransaction();
    F_DevolucaoMercadoriaAssistente = nullptr;
    w->Free();
    w = nullptr;
  }
}

TEST_F(Assistente, AgrupadoSemDistribuicaoUsaANotaDevolvida) {
  devolucao.pedido_agrupado = 1;
  devolucao.nota_devolvida = 0;
  itens.emptyTable();  // an empty work list still registers the return
  abre(0);
  informaMotivo();
  w->AvancarClick(6);
  registra();
  EXPECT_NE(devolucao.id_devolucao_pedido, 0);
  EXPECT_EQ(scalarText("SELECT COUNT(*) || '|' || MAX(SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO"), QStringLiteral("1|0"));
}

TEST_F(Assistente, FalhaNaSegundaLinhaNaoDeixaNadaEONovoPedidoRegistraUmaVez) {
  itens.last();
  itens.edit();
  itens.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(99);  // not on the order: atualiza_pedido fails
  itens.post();
  abre(0);
  informaMotivo();
  w->AvancarClick(6);
  registra(false);  // swallowed without a message
  EXPECT_EQ(estado(), QStringLiteral("0:VaC"));
  EXPECT_TRUE(w->B_GerarPedido->isEnabled());
  EXPECT_EQ(scalarText("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO"), QStringLiteral("0"));
  EXPECT_EQ(scalarText("SELECT NVL(SUM(QUANTIDADE_DEVOLVIDA), 0) FROM ZORDA_VEN.ITEM_PEDIDO"), QStringLiteral("0"));
  itens.edit();
  itens.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(12);
  itens.post();
  registra();
  EXPECT_EQ(scalarText("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO"), QStringLiteral("1"));
  EXPECT_EQ(scalarText("SELECT SUM(QUANTIDADE_DEVOLVIDA) FROM ZORDA_VEN.ITEM_PEDIDO"), QStringLiteral("5"));
  EXPECT_EQ(estado(), QStringLiteral("0:vAC"));
}

class TituloDaDevolucao : public Assistente {
 protected:
  // Kind 7 up to the payable title: the editor shown on the title preset from the return.
  void ateOTitulo(const std::function<void(zorda::finance::payables::TF_Titulo_Pagar_Detalhe&)>& noEditor) {
    abre(7);
    informaMotivo();
    w->AvancarClick(6);
    registra();
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& f) {
      auto& e = static_cast<zorda::finance::payables::TF_Titulo_Pagar_Detalhe&>(f);
      e.FormShow(&e);
      noEditor(e);
      if (f.ModalResult() == 0)
        f.setModalResult(mrCancel);
    });
    w->AvancarClick(0);
    EXPECT_EQ(msgs.verify(), QString());
  }
};

TEST_F(TituloDaDevolucao, TituloGravadoPresetadoEVinculado) {
  QString preset;
  ateOTitulo([&](auto& e) {
    zorda::data::DataSet& t = *e.MainTable;
    preset = t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString() + u'|' + t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asString() +
             u'|' + t.fieldByName(QStringLiteral("VALOR")).asString() + u'|' + t.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).asString();
    EXPECT_FALSE(e.B_Novo->isEnabled());
    t.fieldByName(QStringLiteral("NUMERO_TITULO")).setValue(QStringLiteral("DEV-500"));
    t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(QDateTime(QDate::currentDate().addDays(10), QTime(0, 0)));
    QApplication::processEvents();
    e.grab().save(QDir::current().filePath(QStringLiteral("returns_titulo_pagar.png")));
    e.B_GravaClick(e.B_Grava);
  });
  EXPECT_EQ(preset, QStringLiteral("1|700|150|Cliente Fornecedor"));
  EXPECT_NE(w->gerou_titulo, 0);
  EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO_TITULO || '|' || VALOR || '|' || CODIGO_FORNECEDOR FROM ZORDA_FIN.TITULO_PAGAR"
                                  " WHERE SEQUENCIAL_TITULO_PAGAR = %1")
                       .arg(w->gerou_titulo)),
            QStringLiteral("DEV-500|150|700"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT ID_DEVOLUCAO_PEDIDO || '|' || SEQUENCIAL_TITULO_PAGAR FROM ZORDA_VEN.DEVOLUCAO_PEDIDO_PAGAR")),
            QStringLiteral("%1|%2").arg(devolucao.id_devolucao_pedido).arg(w->gerou_titulo));
  EXPECT_EQ(estado(), QStringLiteral("0:vAc"));
  EXPECT_EQ(w->Paginas[0].avancar->text(), QStringLiteral("&Concluir"));
  w->AvancarClick(0);  // concludes instead of opening another title
  EXPECT_TRUE(devolucao.devolucao_concluida);
  EXPECT_EQ(w->ModalResult(), mrOk);
  // Committed by the caller: the return, its title and the link together.
  host.commit();
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO_PAGAR")), QStringLiteral("1"));
}

TEST_F(TituloDaDevolucao, NaoGravadoNaoVinculaEOsBotoesVoltam) {
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_ESPECIE_TITULO,"
       " CODIGO_INDICE, NUMERO_TITULO, USUARIO_CRIACAO) VALUES (5, 1, 1, 2, 1, 'OUTRO', USER)");
  ateOTitulo([&](auto& e) {
    e.MainTable->fieldByName(QStringLiteral("NUMERO_TITULO")).setValue(QStringLiteral("DEV-500"));
    ScriptedMessages pergunta;
    pergunta.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.setModalResult(mrCancel);
    EXPECT_EQ(pergunta.verify(), QString());
  });
  EXPECT_EQ(w->gerou_titulo, 0);  // not title 5, which the list shows after the discarded insert
  EXPECT_EQ(scalarText("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO_PAGAR"), QStringLiteral("0"));
  EXPECT_EQ(scalarText("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR"), QStringLiteral("1"));
  EXPECT_EQ(estado(), QStringLiteral("0:VAC"));
  EXPECT_EQ(w->Paginas[0].avancar->text(), QStringLiteral("&Avançar"));
}

TEST_F(TituloDaDevolucao, RollbackDoChamadorNaoDeixaDevolucaoNemTitulo) {
  ateOTitulo([&](auto& e) {
    e.MainTable->fieldByName(QStringLiteral("NUMERO_TITULO")).setValue(QStringLiteral("DEV-500"));
    e.B_GravaClick(e.B_Grava);
  });
  EXPECT_NE(w->gerou_titulo, 0);
  host.rollback();
  for (const char* t : {"ZORDA_VEN.DEVOLUCAO_PEDIDO", "ZORDA_VEN.DEVOLUCAO_PEDIDO_PAGAR", "ZORDA_FIN.TITULO_PAGAR"})
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), QStringLiteral("0")) << t;
}

// The payable title from page 9 (classification) and page 11 (re-billing choice): the buttons it
// leaves, saved or not, and the conclusion from page 11.
TEST_F(TituloDaDevolucao, TituloDasPaginasNoveEOnze) {
  struct Caso {
    int tipo;
    bool grava;
    const char* depois;
    const char* avancar;  // forward caption afterwards
  };
  const Caso casos[] = {{6, true, "9:vAC", "&Concluir"},
                        {6, false, "9:VAC", "&Concluir"},
                        {1, true, "11:vAC", "&Concluir"},
                        {1, false, "11:VAC", "&Avançar >"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + (c.grava ? " gravado" : " descartado"));
    devolucao.assistente_ativo = 0;
    abre(c.tipo);
    informaMotivo();
    w->AvancarClick(6);
    registra();
    w->AvancarClick(0);
    if (c.tipo == 1) {
      w->AvancarClick(4);
      w->AvancarClick(8);
      w->cxRadioGroup1->setItemIndex(1);
    }
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& f) {
      auto& e = static_cast<zorda::finance::payables::TF_Titulo_Pagar_Detalhe&>(f);
      e.FormShow(&e);
      e.MainTable->fieldByName(QStringLiteral("NUMERO_TITULO")).setValue(QStringLiteral("DEV-500"));
      if (c.grava) {
        e.B_GravaClick(e.B_Grava);
      } else {
        ScriptedMessages pergunta;
        pergunta.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        e.setModalResult(mrCancel);
        EXPECT_EQ(pergunta.verify(), QString());
      }
    });
    if (c.tipo == 6)
      w->B_TituloPagar9->OnClick(w->B_TituloPagar9);
    else
      w->AvancarClick(11);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(w->gerou_titulo != 0, c.grava);
    EXPECT_EQ(scalarText("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO_PAGAR"), c.grava ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(estado(), QLatin1String(c.depois));
    EXPECT_EQ(w->Paginas[w->paginaAtual()].avancar->text(), QString::fromUtf8(c.avancar));
    if (c.tipo == 6) {
      EXPECT_FALSE(w->B_Instrucao9->isEnabled());  // the two follow-ups exclude each other
    }
    if (c.tipo == 1 && c.grava) {
      w->AvancarClick(11);
      EXPECT_TRUE(devolucao.devolucao_concluida);
      EXPECT_EQ(devolucao.assistente_ativo, 0);
    }
    host.rollback();
    host.startTransaction();
    F_DevolucaoMercadoriaAssistente = nullptr;
    w->Free();
    w = nullptr;
  }
}

TEST_F(Assistente, CancelamentoEsvaziaAListaDeTrabalho) {
  abre(0);
  informaMotivo();
  w->AvancarClick(6);
  ScriptedMessages msgs;
  const QString pergunta = QString::fromUtf8("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ");
  msgs.expectMessage(TMsgDlgType::mtWarning, pergunta, mrNo);
  w->CancelarClick(0);
  EXPECT_EQ(itens.recordCount(), 2);
  msgs.expectMessage(TMsgDlgType::mtWarning, pergunta, mrYes);
  w->CancelarClick(0);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(removidos, 2);
  EXPECT_EQ(itens.recordCount(), 0);
  EXPECT_FALSE(devolucao.devolucao_concluida);
  EXPECT_EQ(w->ModalResult(), mrCancel);
}

TEST_F(Assistente, TelasAindaNaoInstaladasSaoRecusadas) {
  abreTituloPagarDevolucao = nullptr;
  abre(1);
  struct Caso {
    TButton* botao;
    const char* mensagem;
  };
  const Caso casos[] = {
      {w->B_Instrucao, "Instrução ainda não está disponível: a tela \"Instruções\" (TF_Instrucao_Titulo) não está instalada."},
      {w->B_TituloReceber, "Título a Receber ainda não está disponível: a tela \"Títulos a Receber\" (TF_Titulo_Receber_Novo) não está instalada."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    const QString antes = estado();
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8(c.mensagem));
    c.botao->Click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(estado(), antes);
  }
  // The payable title: nothing written, the instruction of page 9 as it was.
  const QString antes = estado();
  const bool instrucao = w->B_Instrucao9->isEnabled();
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtError,
                     QString::fromUtf8("Título a Pagar ainda não está disponível: a tela \"Título a Pagar\" (TF_Titulo_Pagar) não está instalada."));
  w->B_TituloPagar9->OnClick(w->B_TituloPagar9);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(estado(), antes);
  EXPECT_EQ(w->B_Instrucao9->isEnabled(), instrucao);
  EXPECT_EQ(w->gerou_titulo, 0);
  EXPECT_EQ(scalarText("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR"), QStringLiteral("0"));
}

// "&Instrução" hands the instruction screen the return, the order whose titles it works on and the
// instruction the kind calls for (from the return's parameters row); the pages go on afterwards, also
// when the screen fails.
// A whole kind 1 return moves every shipped box of the returned order onto the re-billing order once
// both questions are answered Yes; answered No, nothing moves.
TEST_F(Assistente, ExportacaoDosExpedidosIntegralMoveTodasAsCaixas) {
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (11, 11, 'Picanha')");
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (12, 12, 'Costela')");
  exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (3, 501, 11, 10)");
  exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA) VALUES (1, 1, 11, 'CX1')");
  abre(1);
  devolucao.extensao_devolucao = 1;
  w->pedido = 501;
  const QString pergunta = QString::fromUtf8("Deseja exportar todas as caixas do pedido origem (500) para o pedido destino (501) gerado?");
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrNo);
  w->b_ExpExpedidos->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = 1")), QStringLiteral("1"));
  msgs.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  msgs.expectMessage(QString::fromUtf8("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?"), IDYES);
  w->b_ExpExpedidos->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO_LOTE")), QStringLiteral("3"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT SEQUENCIAL_PEDIDO_ORIGEM || '>' || SEQUENCIAL_PEDIDO_DESTINO FROM ZORDA_VEN.CONTROLE_ETIQUETA")),
            QStringLiteral("500>501"));
}

TEST_F(Assistente, InstrucaoEntregaADevolucaoAoOpener) {
  exec("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (11, 'ABATIMENTO PARCIAL')");
  exec("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (12, 'ABATIMENTO INTEGRAL')");
  exec("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (13, 'CLASSIFICACAO')");
  exec("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (14, 'BONIFICACAO')");
  exec("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (15, 'OUTRA VENDA')");
  exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_INSTRUCAO_PARCIAL, CODIGO_INSTRUCAO_INTEGRAL, CLASSIFICACAO_SEM_ENVIO,"
       " CODIGO_BONIFICACAO, DEVOLUCAO_OUTRA_VENDA_S_ENVIO) VALUES (1, 11, 12, 13, 14, 15)");
  exec("INSERT INTO ZORDA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, 501)");
  zorda::data::Query parametros(&zorda::framework::DataModule_Library->Database1);
  parametros.sql().setText(QStringLiteral("SELECT * FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"));
  parametros.open();
  devolucao.parametros_financeiros = &parametros;
  std::vector<AberturaInstrucao> aberturas;
  bool falha = false;
  abreInstrucaoDevolucao = [&](const AberturaInstrucao& a) {
    aberturas.push_back(a);
    if (falha)
      throw std::runtime_error("falhou");
  };
  struct Caso {
    int tipo;
    int extensao;
    bool quebra;
    const char* letra;
    double pedido;
    const char* codigo;
    const char* descricao;
  };
  const Caso casos[] = {
      {0, 0, false, "D", 500, "11", "ABATIMENTO PARCIAL"}, {1, 1, false, "R", 500, "12", "ABATIMENTO INTEGRAL"},
      {0, 1, true, "Q", 500, "13", "CLASSIFICACAO"},       {6, 0, false, "D", 500, "13", "CLASSIFICACAO"},
      {3, 0, false, "B", 500, "14", "BONIFICACAO"},        {8, 1, false, "O", 501, "15", "OUTRA VENDA"},
      {2, 0, false, "", 500, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    devolucao.extensao_devolucao = c.extensao;
    devolucao.quebra_peso = c.quebra;
    abre(c.tipo);
    w->tipo_devolucao = QString::fromLatin1(c.letra);
    w->sequencial_pedido_abatimento = c.tipo == 8 ? 501 : 0;
    w->Paginas[1].avancar->setEnabled(false);
    w->Paginas[9].voltar->setEnabled(true);
    aberturas.clear();
    w->B_Instrucao->Click();
    ASSERT_EQ(aberturas.size(), 1u);
    EXPECT_EQ(aberturas[0].owner, w);
    EXPECT_EQ(aberturas[0].devolucao, &devolucao);
    EXPECT_EQ(aberturas[0].sequencialPedido, c.pedido);
    EXPECT_EQ(aberturas[0].codigoInstrucao, QString::fromLatin1(c.codigo));
    EXPECT_EQ(aberturas[0].descricaoInstrucao, QString::fromLatin1(c.descricao));
    EXPECT_FALSE(w->B_TituloPagar9->isEnabled());
    EXPECT_FALSE(w->Paginas[1].voltar->isEnabled());
    EXPECT_TRUE(w->Paginas[1].avancar->isEnabled());
    EXPECT_TRUE(w->Paginas[5].avancar->isEnabled());
    EXPECT_FALSE(w->Paginas[9].voltar->isEnabled());
    EXPECT_TRUE(w->Paginas[9].avancar->isEnabled());
    F_DevolucaoMercadoriaAssistente = nullptr;
    w->Free();
    w = nullptr;
  }
  // Chosen by order inside a grouped distribution: the distribution's order; a failing screen still
  // leaves the pages going on.
  devolucao.pedido_agrupado = 1;
  exec("INSERT INTO ZORDA_VEN.ITEM_DISTRIBUICAO_PEDIDO (ID_ITEM_DISTRIBUICAO_PEDIDO, ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, 1, 500)");
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA, VALOR_TOTAL) VALUES (9001, 501, 9001, 100)");
  exec("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, CODIGO_CLIENTE,"
       " DATA_EMISSAO, DATA_VENCIMENTO, VALOR) VALUES (1, 1, 2, 'T1', 900, DATE '2027-01-01', DATE '2027-02-01', 100)");
  exec("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (1, 501)");
  abre(0);
  falha = true;
  aberturas.clear();
  w->Paginas[1].avancar->setEnabled(false);
  EXPECT_ANY_THROW(w->Instrucao(1));
  ASSERT_EQ(aberturas.size(), 1u);
  EXPECT_EQ(aberturas[0].sequencialPedido, 501);
  EXPECT_TRUE(w->Paginas[1].avancar->isEnabled());
  abreInstrucaoDevolucao = nullptr;
}

TEST_F(Assistente, CadaPaginaDeixaSuaImagem) {
  abre(8);
  for (int p : {0, 1, 4, 5, 6, 7, 8, 9, 10, 11}) {
    w->mostraPagina(p);
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QDir::current().filePath(QStringLiteral("returns_assistente_%1.png").arg(p))));
  }
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
