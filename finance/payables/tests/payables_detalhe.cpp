// The payable editor on the list's title: the control states on show, the save refusals, the close
// with its questions, the minimum term and the sum rule over the stored cost rows.
#include "payablestest.h"

#include <QApplication>
#include <QLayout>

class Editor : public PayablesTest {
 protected:
  void SetUp() override {
    PayablesTest::SetUp();
    exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (5, 'Fretes')");
    titulo(1);
    criaLista();
    abre(0, 1);
    editor = lista->editor();
  }
  // Shows the editor as AlteraRegistro or a plain show does; act runs while it is on screen.
  void mostra(bool edita, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& act) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& f) {
      act(static_cast<TF_Titulo_Pagar_Detalhe&>(f));
      if (f.ModalResult() == 0)
        f.setModalResult(mrCancel);
    });
    if (edita)
      editor->AlteraRegistro(lista->MainTable);
    else
      editor->ShowModal();
    EXPECT_EQ(msgs.verify(), QString());
  }
  void custo(int id, double valor) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, VALOR)"
                        " VALUES (%1, 1, 5, %2)")
             .arg(id)
             .arg(valor));
  }
  TF_Titulo_Pagar_Detalhe* editor = nullptr;
};

TEST_F(Editor, EstadosDosControles) {
  struct Caso {
    const char* nome;
    bool insere;
    int aprovacaoPagamento;
    const char* situacao;
    const char* origem;
    bool ativa;
    int alteraTitulo;
    // expected: value, species, number, local, currency, origin choice enabled
    bool valor, especie, numero, local, moeda, origemHabilitada;
  };
  const Caso casos[] = {
      {"inserindo", true, 0, "N", "D", true, 0, true, true, true, true, true, true},
      {"pendente", false, 1, "N", "D", true, 0, true, true, true, true, true, true},
      {"vistado", false, 1, "V", "D", true, 0, false, false, true, true, true, false},
      {"aprovado", false, 1, "A", "D", true, 0, false, false, true, true, true, false},
      {"aprovado previsao", false, 1, "A", "P", true, 0, true, true, true, true, true, true},
      {"folha", false, 1, "N", "L", true, 0, false, false, false, false, false, false},
      {"adiantamento", false, 0, "N", "A", true, 0, true, true, true, true, true, false},
      {"restrito sem alteracao", false, 0, "A", "D", false, 0, false, false, false, false, false, false},
      {"restrito com alteracao", false, 0, "A", "D", false, 1, true, true, true, false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET APROVACAO_PAGAMENTO = %1").arg(c.aprovacaoPagamento));
    exec(QStringLiteral("UPDATE ZORDA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = %1").arg(c.alteraTitulo));
    exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = '%1', ORIGEM = '%2' WHERE SEQUENCIAL_TITULO_PAGAR = 1")
             .arg(QLatin1String(c.situacao), QLatin1String(c.origem)));
    lista->Q_BloqueiaAlteracaoTitulo.close();
    lista->Q_BloqueiaAlteracaoTitulo.open();
    abre(0, 1);
    editor->AtivaOuDesativa = c.ativa;
    mostra(false, [&](TF_Titulo_Pagar_Detalhe& e) {
      // The show of a plain modal: the state is the query's.
      lista->Q_TituloPagar.cancel();
      if (c.insere)
        lista->Q_TituloPagar.insert();
      else if (c.ativa)
        lista->Q_TituloPagar.edit();
      e.FormShow(&e);
      EXPECT_EQ(e.DBEdit7->isEnabled(), c.valor);
      EXPECT_EQ(e.DBEdit15->isEnabled(), c.especie);
      EXPECT_EQ(e.DBEdit1->isEnabled(), c.numero);
      EXPECT_EQ(e.DBEdit13->isEnabled(), c.local);
      EXPECT_EQ(e.DBEdit4->isEnabled(), c.moeda);
      EXPECT_EQ(e.RG_Origem->isEnabled() && !e.RG_Origem->ReadOnly(), c.origemHabilitada);
      EXPECT_FALSE(e.RG_Origem->ItemEnabled(e.itemConversao()));
      lista->Q_TituloPagar.cancel();
    });
  }
}

TEST_F(Editor, ItensDaOrigemSeguemOAcademico) {
  EXPECT_EQ(editor->RG_Origem->Items().size(), 7);
  EXPECT_EQ(editor->itemConversao(), 5);
  exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_ACADEMICO = 1");
  auto* outro = zorda::ui::create<TF_Titulo_Pagar_Detalhe>(lista, &lista->DS_TituloPagar);
  EXPECT_EQ(outro->RG_Origem->Items().size(), 8);
  EXPECT_EQ(outro->RG_Origem->Items().at(5), QString::fromUtf8("Acadêmico"));
  EXPECT_EQ(outro->itemConversao(), 6);
  EXPECT_EQ(outro->itemFolhaPagamento(), 7);
  outro->Free();
  F_Titulo_Pagar_Detalhe = editor;
}

TEST_F(Editor, AbertoDaNotaDeEntradaLimpaOsVencimentosEPoupaAOrigem) {
  NotaFixa nota(&dm->Database1);
  setNotaEntradaEmUso(&app, [&nota] { return &nota; });
  editor->AtivaOuDesativa = true;
  editor->RG_Origem->setReadOnly(true);  // as the invoice editor prepares it
  editor->RG_Origem->setEnabled(false);
  mostra(true, [&](TF_Titulo_Pagar_Detalhe& e) {
    EXPECT_TRUE(e.MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO")).isNull());
    EXPECT_TRUE(e.MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).isNull());
    EXPECT_TRUE(e.RG_Origem->ReadOnly());
    ScriptedMessages pergunta;
    pergunta.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.setModalResult(mrCancel);
    EXPECT_EQ(pergunta.verify(), QString());
  });
  setNotaEntradaEmUso(&app, {});
  EXPECT_TRUE(editor->nao_gravou);  // what the invoice editor reads afterwards
}

TEST_F(Editor, TituloDeContratoNaoOfereceONovo) {
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET ORIGEM = 'T'");
  abre(0, 1);
  mostra(false, [](TF_Titulo_Pagar_Detalhe& e) {
    EXPECT_TRUE(e.B_Novo->isHidden());
    EXPECT_FALSE(e.B_Novo->isEnabled());
    EXPECT_FALSE(e.Novo1->Visible);
    EXPECT_FALSE(e.Novo1->Enabled);
    EXPECT_TRUE(e.Novo1->ShortCut.isNull());  // Insert no longer starts a title
    e.ToolBar1->layout()->activate();
    EXPECT_EQ(e.B_Grava->x(), 0);
    EXPECT_EQ(e.B_Sair->x(), 76);
    EXPECT_EQ(e.ToolButton1->x(), 152);
    EXPECT_EQ(e.b_parcela->x(), 160);
  });
}


// The stored origin decides on opening which of its fields the title shows: the contract of a
// contract title, the enrolment of an academic one, neither for other expenses.
TEST_F(Editor, OrigemGuardadaMostraSeusCamposAoAbrir) {
  struct Caso {
    const char* origem;
    bool contrato, documento;
  } casos[] = {{"T", true, false}, {"C", false, true}, {"D", false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.origem);
    exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR SET ORIGEM = '%1'").arg(QLatin1String(c.origem)));
    abre(0, 1);
    editor->AtivaOuDesativa = true;
    mostra(true, [&c](TF_Titulo_Pagar_Detalhe& e) {
      EXPECT_EQ(e.DBEdit18->isVisibleTo(&e), c.contrato);
      EXPECT_EQ(e.B_Contrato->isVisibleTo(&e), c.contrato);
      EXPECT_EQ(e.dbdtDocumento->isVisibleTo(&e), c.documento);
      EXPECT_EQ(e.b_Matricula->isVisibleTo(&e), c.documento);
    });
    if (lista->Q_TituloPagar.state() != zorda::data::DataSetState::Browse)
      lista->Q_TituloPagar.cancel();
  }
}
TEST_F(Editor, BarraDeUmTituloComumMantemONovo) {
  mostra(false, [](TF_Titulo_Pagar_Detalhe& e) {
    e.ToolBar1->layout()->activate();
    EXPECT_EQ(e.B_Novo->x(), 0);
    EXPECT_EQ(e.B_Grava->x(), 70);
    EXPECT_EQ(e.B_Sair->x(), 140);
    EXPECT_EQ(e.ToolButton1->x(), 210);
    EXPECT_EQ(e.b_parcela->x(), 218);
  });
}

TEST_F(Editor, AbertoDaNotaDeEntradaReleEmpresaELocal) {
  // The names listed are those of the opening; only the exit handlers of the invoice's new title read them again.
  for (const bool daNota : {false, true}) {
    SCOPED_TRACE(daNota);
    exec("UPDATE ZORDA_FIS.EMPRESA SET RAZAO_SOCIAL = 'Frigorifico Um' WHERE CODIGO_EMPRESA = 1");
    abre(0, 1);
    exec("UPDATE ZORDA_FIS.EMPRESA SET RAZAO_SOCIAL = 'Frigorifico Renomeado' WHERE CODIGO_EMPRESA = 1");
    NotaFixa nota(&dm->Database1);
    if (daNota)
      setNotaEntradaEmUso(&app, [&nota] { return &nota; });
    editor->AtivaOuDesativa = true;
    mostra(true, [&](TF_Titulo_Pagar_Detalhe& e) {
      const char* esperado = daNota ? "Frigorifico Renomeado" : "Frigorifico Um";
      EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).asString(), QLatin1String(esperado));
      EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).asString(), QLatin1String(esperado));
      e.MainTable->cancel();
      e.MainTable->cancelUpdates();
      e.AtivaOuDesativa = false;
      e.setModalResult(mrCancel);
    });
    setNotaEntradaEmUso(&app, {});
  }
}

TEST_F(Editor, EmpresaNaoPermitidaNaSaidaDoCampo) {
  host.execute(QStringLiteral("CREATE USER RESTRITO IDENTIFIED BY senha2"));
  host.execute(QStringLiteral("INSERT INTO ZORDA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('RESTRITO', 1)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_TITULO_USUARIO (SEQUENCIAL_ESPECIE_TITULO, USUARIO) VALUES (2, 'RESTRITO')"));
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET USUARIO_CRIACAO = 'RESTRITO'");
  zorda::data::Connection restrito(QStringLiteral("RESTRITO"), QStringLiteral("restrito"));
  restrito.setParams({QStringLiteral("SERVER NAME=") + path, QStringLiteral("USER NAME=RESTRITO"), QStringLiteral("PASSWORD=senha2")});
  restrito.open();
  dm->Database1.adopt(restrito.handle());
  restrito.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
  restrito.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(1); END;"));
  abre(0, 1);
  ASSERT_EQ(lista->Q_TituloPagar.recordCount(), 1);
  lista->Q_TituloPagar.edit();
  struct Caso {
    const char* campo;
    int empresa;
    const char* erro;  // nullptr: accepted, the name read
  };
  const Caso casos[] = {{"CODIGO_EMPRESA", 1, nullptr}, {"CODIGO_EMPRESA", 2, "Empresa não permitida!"},
                        {"CODIGO_EMPRESA_LOCAL", 1, nullptr}, {"CODIGO_EMPRESA_LOCAL", 2, "Empresa não permitida!"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.campo)).arg(c.empresa).toStdString());
    const bool empresa = QLatin1String(c.campo) == QLatin1String("CODIGO_EMPRESA");
    const QString nome = empresa ? QStringLiteral("RAZAO_SOCIAL_EMPRESA") : QStringLiteral("RAZAO_SOCIAL_LOCAL");
    lista->Q_TituloPagar.fieldByName(nome).setValue(QStringLiteral("?"));
    lista->Q_TituloPagar.fieldByName(QLatin1String(c.campo)).setValue(c.empresa);
    try {
      if (empresa)
        editor->DBEdit20Exit(editor->DBEdit20);
      else
        editor->DBEdit13Exit(editor->DBEdit13);
      EXPECT_EQ(c.erro, nullptr);
      EXPECT_EQ(lista->Q_TituloPagar.fieldByName(nome).asString(), QStringLiteral("Frigorifico Um"));
    } catch (const zorda::ui::Error& e) {
      ASSERT_NE(c.erro, nullptr);
      EXPECT_EQ(e.text(), QString::fromUtf8(c.erro));
      EXPECT_EQ(lista->Q_TituloPagar.fieldByName(nome).asString(), QStringLiteral("?"));
    }
  }
  lista->Q_TituloPagar.cancel();
  dm->Database1.adopt(host.handle());
}

// A title of inbound invoice 9001, whose cost lines charge 60 to commitment 5 and 40 to commitment 6.
class CustoDaNota : public Editor {
 protected:
  void SetUp() override {
    Editor::SetUp();
    exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (6, 'Embalagens')");
    exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR) VALUES (1, 9001, 5, 60)");
    exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR) VALUES (2, 9001, 6, 40)");
    exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 9001, VALOR = 250");
    exec("UPDATE ZORDA.CONFIG_ZORDA SET DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE) - 30");
    abre(0, 1);
  }
  // The committed cost rows of title 1 as "commitment:value" in commitment order.
  QString linhas() {
    return committed("SELECT LISTAGG(CODIGO_EMPENHO || ':' || VALOR, ' ') WITHIN GROUP (ORDER BY CODIGO_EMPENHO)"
                     " FROM ZORDA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1");
  }
};

TEST_F(CustoDaNota, GeraOsCustosDaNota) {
  struct Caso {
    const char* nome;
    const char* ajuste;  // SQL run before the title is opened, or nullptr
    bool linhaExistente;  // a row of 250 on commitment 5 stored before
    double novoValor;     // 0: the title is not edited
    const char* linhas;
    const char* valorGravado;
  };
  const Caso casos[] = {
      {"sem linhas", nullptr, false, 0, "5:150 6:100", "250"},
      {"linhas e valor igual", nullptr, true, 0, "5:250", "250"},
      {"valor alterado", nullptr, true, 300, "5:180 6:120", "300"},
      {"emitido antes do sistema de custo", "UPDATE ZORDA.CONFIG_ZORDA SET DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE)", false, 0, "", "250"},
      {"sem data do sistema de custo", "UPDATE ZORDA.CONFIG_ZORDA SET DATA_SISTEMA_CUSTO_NE = NULL", false, 0, "", "250"},
      {"sem nota", "UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL", false, 0, "", "250"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec("DELETE FROM ZORDA_FIN.CUSTO_TITULO_PAGAR");
    exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 9001, VALOR = 250");
    exec("UPDATE ZORDA.CONFIG_ZORDA SET DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE) - 30");
    if (c.ajuste)
      exec(c.ajuste);
    if (c.linhaExistente)
      custo(99, 250);
    abre(0, 1);
    if (c.novoValor != 0) {
      lista->Q_TituloPagar.edit();
      lista->Q_TituloPagar.fieldByName(QStringLiteral("VALOR")).setValue(c.novoValor);
      lista->Q_TituloPagar.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).setValue(QStringLiteral("Fornecedor Ativo"));
    }
    editor->GeraCustoTituloPagar();
    EXPECT_EQ(linhas(), QLatin1String(c.linhas));
    EXPECT_EQ(committed("SELECT VALOR FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1"), QLatin1String(c.valorGravado));
    if (lista->Q_TituloPagar.state() != zorda::data::DataSetState::Browse)
      lista->Q_TituloPagar.cancel();
  }
}

TEST_F(CustoDaNota, AbaDaDistribuicaoEGravacaoGeramOsCustos) {
  editor->PageControl1->setActivePage(editor->TabSheet2);
  editor->PageControl1Change(editor->PageControl1);
  EXPECT_EQ(linhas(), QStringLiteral("5:150 6:100"));
  EXPECT_EQ(editor->Q_Custo_Titulo_Pagar.recordCount(), 2);
  exec("DELETE FROM ZORDA_FIN.CUSTO_TITULO_PAGAR");
  // A title stored through the list's query regenerates them after its post.
  lista->Q_TituloPagar.edit();
  lista->Q_TituloPagar.fieldByName(QStringLiteral("NUMERO_TITULO")).setValue(QStringLiteral("T1-A"));
  lista->Q_TituloPagar.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).setValue(QStringLiteral("Fornecedor Ativo"));
  editor->Grava();
  EXPECT_EQ(linhas(), QStringLiteral("5:150 6:100"));
  EXPECT_EQ(committed("SELECT NUMERO_TITULO FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1"), QStringLiteral("T1-A"));
}

TEST_F(Editor, GravaRecusaNumeroEEspecieVazios) {
  struct Caso {
    const char* campo;
    const char* mensagem;
  };
  const Caso casos[] = {{"NUMERO_TITULO", "Numero do Titulo Precisa Ser Preenchido !"},
                        {"CODIGO_ESPECIE", "Espécie de Título não permitida para o usuário! Por favor, verifique!"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    lista->Q_TituloPagar.edit();
    lista->Q_TituloPagar.fieldByName(QLatin1String(c.campo)).setValue(QString());
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8(c.mensagem));
    EXPECT_THROW(editor->B_GravaClick(editor->B_Grava), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
    lista->Q_TituloPagar.cancel();
  }
  EXPECT_EQ(committed("SELECT NUMERO_TITULO FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1"), QStringLiteral("T1"));
}

TEST_F(Editor, FecharPerguntaEGravaDescartaOuFica) {
  struct Caso {
    int resposta;
    const char* gravado;
    bool naoGravou, aberto;
  };
  const Caso casos[] = {{mrYes, "NOVO", false, false}, {mrNo, "T1", true, false}, {mrCancel, "T1", false, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta);
    exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET NUMERO_TITULO = 'T1'");
    abre(0, 1);
    editor->nao_gravou = false;
    editor->AtivaOuDesativa = true;
    bool fechou = false;
    mostra(true, [&](TF_Titulo_Pagar_Detalhe& e) {
      e.MainTable->fieldByName(QStringLiteral("NUMERO_TITULO")).setValue(QStringLiteral("NOVO"));
      e.MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).setValue(QStringLiteral("Fornecedor Ativo"));
      ScriptedMessages perguntas;
      perguntas.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), c.resposta);
      e.setModalResult(mrCancel);
      fechou = e.ModalResult() != 0;
      EXPECT_EQ(perguntas.verify(), QString());
      if (!fechou) {
        e.MainTable->cancel();
        e.MainTable->cancelUpdates();
      }
    });
    EXPECT_EQ(fechou, !c.aberto);
    EXPECT_EQ(editor->nao_gravou, c.naoGravou);
    EXPECT_EQ(committed("SELECT NUMERO_TITULO FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1"), QLatin1String(c.gravado));
  }
}

TEST_F(Editor, PrazoMinimoDeVencimento) {
  exec("UPDATE ZORDA_FIN.PARAMETROS SET DIAS_MINIMO_VENCIMENTO = 30");
  editor->AtivaOuDesativa = true;
  bool fechou = true;
  mostra(true, [&](TF_Titulo_Pagar_Detalhe& e) {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("O prazo de vencimento deve ser maior que 30 dias!"));
    e.setModalResult(mrCancel);
    fechou = e.ModalResult() != 0;
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet1);
    exec("UPDATE ZORDA_FIN.PARAMETROS SET DIAS_MINIMO_VENCIMENTO = 20");  // 20 days from emission to due date: enough
  });
  EXPECT_FALSE(fechou);
}

TEST_F(Editor, RegraDaSomaDoRateio) {
  exec("UPDATE ZORDA_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 1 WHERE CODIGO_ESPECIE = 'DUP'");
  editor->AtivaOuDesativa = true;
  struct Caso {
    std::vector<double> linhas;
    const char* mensagem;  // nullptr: the close goes through
  };
  const Caso casos[] = {
      {{}, "O total do rateio custo ( 0,00 ) não confere com o \r\nvalor do título ( 100,00 ) !"},
      {{60, 30}, "O total do rateio custo ( 90,00 ) não confere com o \r\nvalor do título ( 100,00 ) !"},
      {{60, 40}, nullptr},
      {{60, 39.999}, nullptr},  // texts with two decimals: below a cent passes
  };
  int id = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linhas.size());
    exec("DELETE FROM ZORDA_FIN.CUSTO_TITULO_PAGAR");
    for (double v : c.linhas)
      custo(++id, v);
    bool fechou = false;
    mostra(true, [&](TF_Titulo_Pagar_Detalhe& e) {
      ScriptedMessages msgs;
      if (c.mensagem)
        msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8(c.mensagem));
      e.setModalResult(mrCancel);
      fechou = e.ModalResult() != 0;
      EXPECT_EQ(msgs.verify(), QString());
      if (!fechou)
        exec("UPDATE ZORDA_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 0");
    });
    exec("UPDATE ZORDA_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 1 WHERE CODIGO_ESPECIE = 'DUP'");
    EXPECT_EQ(fechou, c.mensagem == nullptr);
  }
}

TEST_F(Editor, GerarParcelasGravaOTituloAntesDoGerador) {
  editor->AtivaOuDesativa = true;
  lista->Q_TituloPagar.edit();
  lista->Q_TituloPagar.fieldByName(QStringLiteral("NUMERO_TITULO")).setValue(QStringLiteral("ALTERADO"));
  ScriptedMessages msgs;
  QString gravado;
  msgs.expectModal(QStringLiteral("TF_GerarParcelasContasPagar"), [&](TForm& f) {
    gravado = committed("SELECT NUMERO_TITULO FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    f.setModalResult(mrCancel);
  });
  editor->b_parcelaClick(editor->b_parcela);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(gravado, QStringLiteral("ALTERADO"));
  // Nothing generated: the list stands on the title again, in edit.
  EXPECT_EQ(lista->Q_TituloPagar.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger(), 1);
  EXPECT_EQ(editor->gerou_parcela, 1);
  lista->Q_TituloPagar.cancel();
  // Without a value there is nothing to split.
  lista->Q_TituloPagar.edit();
  lista->Q_TituloPagar.fieldByName(QStringLiteral("VALOR")).setValue(QVariant());
  ScriptedMessages semValor;
  semValor.expectMessage(TMsgDlgType::mtError, QStringLiteral("Valor deve ser digitado !"));
  EXPECT_THROW(editor->b_parcelaClick(editor->b_parcela), EAbort);
  EXPECT_EQ(semValor.verify(), QString());
  lista->Q_TituloPagar.cancel();
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
