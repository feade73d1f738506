// Browse forms and record editors: rights, title sorts, the save and delete transactions, the change
// question and the read-only mode, on the example registry.

#include "framework/C_EntryGrid5.h"
#include "framework/C_DetailGrid5.h"
#include "framework/tests/U_ExemploCliente.h"
#include "framework/tests/librarytest.h"

#include <QApplication>

using namespace exemplo;

namespace {

class Browse : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    for (const char* row : {"1, 'Açougue Boa Carne', 'Ribeirão Preto', 1", "2, 'Casa de Carnes D''AVILA', 'Franca', 1",
                            "3, 'Mercado Serrano', 'Franca', 0"})
      host.execute(QStringLiteral("INSERT INTO ZORDA.EXEMPLO_CLIENTE (ID_CLIENTE, NOME, CIDADE, ATIVO) VALUES (%1)").arg(QString::fromUtf8(row)));
    host.execute(QStringLiteral("INSERT INTO ZORDA.EXEMPLO_CLIENTE_CONTATO (ID_CONTATO, ID_CLIENTE, NOME) VALUES (1, 1, 'Jurema')"));
    usuario = scalar(QStringLiteral("SELECT USER FROM DUAL"));
  }
  void direitos(const char* insert, const char* update, const char* del) {
    host.execute(QStringLiteral("DELETE FROM ZORDA.PERMISSAO_USUARIO"));
    host.execute(QStringLiteral("INSERT INTO ZORDA.PERMISSAO_USUARIO (USUARIO, FORM, NO_INSERT, NO_UPDATE, NO_DELETE) "
                                "VALUES (:U, NULL, %1, %2, %3)").arg(QLatin1String(insert), QLatin1String(update), QLatin1String(del)),
                 {{QStringLiteral("U"), usuario}});
  }
  QStringList nomes(data::DataSet& ds) {
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
      l << ds.fieldByName(QStringLiteral("NOME")).asString();
    return l;
  }
  QString usuario;
};

}  // namespace

TEST_F(Browse, FirstSeriesRightsFromThePermissionStatement) {
  struct Case {
    const char *ins, *upd, *del;
    bool novo, exclui;
    const char* altera;
  } cases[] = {
      {"NULL", "NULL", "NULL", true, true, "&Altera"},
      {"1", "0", "NULL", false, true, "&Altera"},
      {"NULL", "1", "NULL", true, true, "&Visualiza"},
      {"2", "NULL", "1", true, false, "&Altera"},
  };
  for (const Case& c : cases) {
    direitos(c.ins, c.upd, c.del);
    auto* f = zorda::ui::create<TF_ExemploCliente>(&app);
    f->Show();
    EXPECT_EQ(f->B_Novo->isEnabled(), c.novo) << c.ins;
    EXPECT_EQ(f->Novo1->Enabled, c.novo) << c.ins;
    EXPECT_EQ(f->B_Exclui->isEnabled(), c.exclui) << c.del;
    EXPECT_EQ(f->Exclui1->Enabled, c.exclui) << c.del;
    EXPECT_EQ(f->B_Altera->Caption(), QString::fromUtf8(c.altera));
    EXPECT_TRUE(f->B_Altera->isEnabled());  // "&Visualiza" still opens the row
    EXPECT_EQ(f->Q_Cliente.recordCount(), 3);
    f->Free();
  }
}

TEST_F(Browse, FirstSeriesTitleSortTogglesWithTheOrderMarkers) {
  auto* f = zorda::ui::create<TF_ExemploCliente>(&app);
  f->Show();
  const QString base = f->Q_Cliente.sql().text();
  const int nome = 1, cidade = 2;
  f->OnCliqueTitulo(f->DBGrid1, nome);
  EXPECT_EQ(f->Q_Cliente.sql().text(), QStringLiteral("SELECT * FROM (") + base + QStringLiteral(") X\n/* Clausula ORDER BY */\n"
                                                                                              "ORDER BY \"NOME\" ASC /* ORDER ASC */\n"));
  EXPECT_EQ(nomes(f->Q_Cliente).first(), QStringLiteral("Açougue Boa Carne"));
  EXPECT_EQ(f->ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"NOME\""));
  f->OnCliqueTitulo(f->DBGrid1, nome);
  EXPECT_TRUE(f->Q_Cliente.sql().text().endsWith(QStringLiteral("/* Clausula ORDER BY */\nORDER BY \"NOME\" DESC /* ORDER DESC */\n")));
  EXPECT_EQ(f->Q_Cliente.sql().text().count(QStringLiteral("SELECT * FROM (")), 1);  // cut at the marker, not wrapped again
  EXPECT_EQ(nomes(f->Q_Cliente).first(), QStringLiteral("Mercado Serrano"));
  f->OnCliqueTitulo(f->DBGrid1, cidade);
  EXPECT_TRUE(f->Q_Cliente.sql().text().endsWith(QStringLiteral("ORDER BY \"CIDADE\" ASC /* ORDER ASC */\n")));
  f->OnCliqueTitulo(f->DBGrid1, nome);
  EXPECT_TRUE(f->Q_Cliente.sql().text().endsWith(QStringLiteral("ORDER BY \"NOME\" ASC /* ORDER ASC */\n")));
  f->Free();
}

TEST_F(Browse, SecondSeriesButtonsFollowRowsAndRights) {
  direitos("NULL", "1", "1");
  auto* f = zorda::ui::create<TF_EntryGrid5>(&app);
  f->MainTable->sql().setText(QStringLiteral("SELECT ID_CLIENTE, NOME FROM ZORDA.EXEMPLO_CLIENTE WHERE 1 = 0"));
  f->UPD_MainTable.insertSql().setText(QStringLiteral("/* em memória */"));
  f->Show();
  EXPECT_EQ(f->B_Altera->Caption(), QStringLiteral("&Altera"));  // never relabelled in this series
  for (auto* b : {f->B_Altera, f->B_Exclui, f->B_Print})
    EXPECT_FALSE(b->isEnabled()) << b->Name().toStdString();
  EXPECT_FALSE(f->Imprime1->Enabled);
  f->MainTable->appendRecord({7, QStringLiteral("Novo")});
  EXPECT_TRUE(f->B_Altera->isEnabled());
  EXPECT_TRUE(f->B_Print->isEnabled());
  EXPECT_FALSE(f->B_Exclui->isEnabled());  // no delete rights
  f->Free();
}

TEST_F(Browse, SecondSeriesSortsAddTheMissingWhereMarker) {
  auto* f = zorda::ui::create<TF_EntryGrid5>(&app);
  auto* grid = new TDBGrid(f, f->ClientArea, QStringLiteral("Grade"));
  grid->setDataSource(&f->DS_MainTable);
  f->MainTable->sql().setText(QStringLiteral("SELECT ID_CLIENTE, NOME FROM ZORDA.EXEMPLO_CLIENTE"));
  f->Show();
  f->CliqueTitulo(grid, 1);
  EXPECT_EQ(f->MainTable->sql().lines(), (QStringList{QStringLiteral("SELECT ID_CLIENTE, NOME FROM ZORDA.EXEMPLO_CLIENTE"),
                                                      QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                                                      QStringLiteral("ORDER BY \"NOME\"")}));
  f->CliqueTitulo(grid, 0);
  EXPECT_EQ(f->MainTable->sql().count(), 4);
  EXPECT_EQ(f->MainTable->sql().at(3), QStringLiteral("ORDER BY \"ID_CLIENTE\""));
  f->Free();
}

TEST_F(Browse, SaveWithAFailingOnCommitRollsBackAndKeepsTheRowInEdit) {
  auto* f = zorda::ui::create<TF_ExemploCliente>(&app);
  f->Show();
  f->Q_Cliente.locate(QStringLiteral("ID_CLIENTE"), 2);
  f->F_Detalhe->OnCommit = [](bool) { throw Error(QStringLiteral("Limite de crédito excedido")); };
  ScriptedMessages script;
  bool raised = false;
  script.expectModal(QStringLiteral("TF_ExemploClienteDetalhe"), [&](TForm&) {
    f->Q_Cliente.fieldByName(QStringLiteral("CIDADE")).setAsString(QStringLiteral("Batatais"));
    try {
      f->F_Detalhe->B_Grava->Click();
    } catch (const Error& e) {
      raised = e.text() == QStringLiteral("Limite de crédito excedido");
    }
    EXPECT_EQ(f->Q_Cliente.state(), data::DataSetState::Edit);
    EXPECT_TRUE(f->Q_Cliente.updatesPending());
    EXPECT_EQ(scalar(QStringLiteral("SELECT CIDADE FROM ZORDA.EXEMPLO_CLIENTE WHERE ID_CLIENTE = 2")), QStringLiteral("Franca"));
    // Closing now asks; No throws the change away.
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  });
  f->B_Altera->Click();
  EXPECT_TRUE(raised);
  EXPECT_EQ(f->Q_Cliente.fieldByName(QStringLiteral("CIDADE")).asString(), QStringLiteral("Franca"));
  EXPECT_FALSE(f->Q_Cliente.updatesPending());
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

// The caller left its transaction open with work of its own: a failing save or delete undoes only
// the editor's work; the caller's row stays in the transaction, which is still open.
TEST_F(Browse, AFailureInsideTheCallersTransactionUndoesOnlyTheEditorsWork) {
  auto* f = zorda::ui::create<TF_ExemploCliente>(&app);
  f->Show();
  f->F_Detalhe->preservaTransacaoChamador = true;
  host.startTransaction();
  host.execute(QStringLiteral("INSERT INTO ZORDA.EXEMPLO_CLIENTE (ID_CLIENTE, NOME, CIDADE, ATIVO) VALUES (4, 'Do chamador', 'Franca', 1)"));
  f->Q_Cliente.close();
  f->Q_Cliente.open();
  f->Q_Cliente.locate(QStringLiteral("ID_CLIENTE"), 2);
  f->F_Detalhe->OnCommit = [](bool) { throw Error(QStringLiteral("Limite de crédito excedido")); };
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_ExemploClienteDetalhe"), [&](TForm&) {
    f->Q_Cliente.fieldByName(QStringLiteral("CIDADE")).setAsString(QStringLiteral("Batatais"));
    EXPECT_THROW(f->F_Detalhe->B_Grava->Click(), Error);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CIDADE FROM ZORDA.EXEMPLO_CLIENTE WHERE ID_CLIENTE = 2")), QStringLiteral("Franca"));
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  });
  f->B_Altera->Click();
  EXPECT_TRUE(host.inTransaction());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.EXEMPLO_CLIENTE WHERE ID_CLIENTE = 4")), QStringLiteral("1"))
      << "the caller's row outlives the failed save";
  // A delete refused by the contact's foreign key.
  f->F_Detalhe->OnCommit = nullptr;
  f->Q_Cliente.locate(QStringLiteral("ID_CLIENTE"), 1);
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  EXPECT_ANY_THROW(f->B_Exclui->Click());
  EXPECT_TRUE(host.inTransaction());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.EXEMPLO_CLIENTE")), QStringLiteral("4"))
      << "the caller's row outlives the failed delete";
  host.rollback();
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

TEST_F(Browse, SaveCommitsAndNovoSavesTwiceInOneRun) {
  auto* f = zorda::ui::create<TF_ExemploCliente>(&app);
  f->Show();
  ScriptedMessages script;
  int commits = 0;
  f->F_Detalhe->OnCommit = [&](bool del) { commits += del ? 100 : 1; };
  script.expectModal(QStringLiteral("TF_ExemploClienteDetalhe"), [&](TForm&) {
    f->Q_Cliente.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Primeiro"));
    f->F_Detalhe->B_Novo->Click();  // saves and starts the next row
    EXPECT_EQ(f->Q_Cliente.state(), data::DataSetState::Insert);
    f->Q_Cliente.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Segundo"));
    f->F_Detalhe->B_Grava->Click();
  });
  f->B_Novo->Click();
  EXPECT_EQ(commits, 2);
  EXPECT_FALSE(host.inTransaction());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.EXEMPLO_CLIENTE WHERE NOME IN ('Primeiro', 'Segundo')")), QStringLiteral("2"));
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

TEST_F(Browse, AFailingDeleteRollsBackAndTheRowComesBack) {
  auto* f = zorda::ui::create<TF_ExemploCliente>(&app);
  f->Show();
  f->Q_Cliente.locate(QStringLiteral("ID_CLIENTE"), 1);  // has a contact: the foreign key refuses
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  EXPECT_ANY_THROW(f->B_Exclui->Click());
  EXPECT_EQ(f->Q_Cliente.recordCount(), 3);
  EXPECT_TRUE(f->Q_Cliente.locate(QStringLiteral("ID_CLIENTE"), 1));
  EXPECT_FALSE(f->Q_Cliente.updatesPending());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.EXEMPLO_CLIENTE")), QStringLiteral("3"));
  // No deletes nothing; Yes on a free row deletes it.
  script.expectMessage(QStringLiteral("Deseja excluir registro?"), mrNo);
  f->B_Exclui->Click();
  f->Q_Cliente.locate(QStringLiteral("ID_CLIENTE"), 3);
  script.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
  f->B_Exclui->Click();
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.EXEMPLO_CLIENTE")), QStringLiteral("2"));
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

TEST_F(Browse, CloseQuestionCancelKeepsTheEditorOpenAndNoChangeAsksNothing) {
  auto* f = zorda::ui::create<TF_ExemploCliente>(&app);
  f->Show();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_ExemploClienteDetalhe"), [&](TForm& form) {
    f->Q_Cliente.fieldByName(QStringLiteral("CIDADE")).setAsString(QStringLiteral("Orlândia"));
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrCancel);
    f->F_Detalhe->B_Sair->Click();
    EXPECT_TRUE(form.isModalRunning());
    EXPECT_EQ(f->Q_Cliente.fieldByName(QStringLiteral("CIDADE")).asString(), QStringLiteral("Orlândia"));
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrYes);
  });
  f->B_Altera->Click();
  EXPECT_EQ(scalar(QStringLiteral("SELECT CIDADE FROM ZORDA.EXEMPLO_CLIENTE WHERE ID_CLIENTE = 1")), QStringLiteral("Orlândia"));
  script.expectModal(QStringLiteral("TF_ExemploClienteDetalhe"), [&](TForm&) { f->F_Detalhe->B_Sair->Click(); });
  f->B_Altera->Click();  // nothing changed: no question
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

TEST_F(Browse, ReadOnlyModeCoversTheChildGridAndIsUndoneByTheNextNewRow) {
  direitos("NULL", "1", "NULL");
  auto* f = zorda::ui::create<TF_ExemploCliente>(&app);
  f->Show();
  f->Q_Cliente.locate(QStringLiteral("ID_CLIENTE"), 1);
  TF_ExemploClienteDetalhe* d = f->F_Detalhe;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_ExemploClienteDetalhe"), [&](TForm&) {
    EXPECT_FALSE(d->B_Grava->isEnabled());
    EXPECT_FALSE(d->B_Novo->isEnabled());
    EXPECT_FALSE(d->B_Contato->isEnabled());
    EXPECT_TRUE(d->B_Sair->isEnabled());
    EXPECT_FALSE(d->Adiciona1->Enabled);
    EXPECT_FALSE(d->Grava1->Enabled);
    EXPECT_TRUE(d->Sair1->Enabled);
    EXPECT_TRUE(d->DBGridContatos->ReadOnly);
    EXPECT_FALSE(d->E_Nome->isEnabled());
    d->Adiciona1->Click();  // a disabled item does nothing: no contact is written
    f->Q_Cliente.fieldByName(QStringLiteral("CIDADE")).setAsString(QStringLiteral("Sertãozinho"));
    d->B_Sair->Click();  // no question without update rights
  });
  f->B_Altera->Click();
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.EXEMPLO_CLIENTE_CONTATO")), QStringLiteral("1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT CIDADE FROM ZORDA.EXEMPLO_CLIENTE WHERE ID_CLIENTE = 1")), QStringLiteral("Ribeirão Preto"));
  EXPECT_FALSE(f->Q_Cliente.updatesPending());
  // A second read-only run records the design states again, not the disabled ones.
  script.expectModal(QStringLiteral("TF_ExemploClienteDetalhe"), [&](TForm&) { EXPECT_FALSE(d->B_Grava->isEnabled()); });
  f->B_Altera->Click();
  direitos("NULL", "NULL", "NULL");
  script.expectModal(QStringLiteral("TF_ExemploClienteDetalhe"), [&](TForm&) {
    EXPECT_TRUE(d->B_Grava->isEnabled());
    EXPECT_TRUE(d->B_Contato->isEnabled());
    EXPECT_TRUE(d->Adiciona1->Enabled);
    EXPECT_FALSE(d->DBGridContatos->ReadOnly);
    EXPECT_TRUE(d->E_Nome->isEnabled());
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  });
  f->B_Novo->Click();
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

TEST_F(Browse, SecondSeriesEditorMessagesFollowTheLanguage) {
  const struct {
    int lang;
    const char* text;
  } cases[] = {{Portuguese, "Deseja excluir registro?"}, {Spanish, "Desea borrar el registro?"}, {English, "Do you delete record?"}};
  for (const auto& c : cases) {
    app.language().setActiveLanguage(c.lang);
    auto* e = zorda::ui::create<TF_DetailGrid5>(&app);
    data::Query q(&dm->Database1);
    q.sql().setText(QStringLiteral("SELECT ID_CLIENTE FROM ZORDA.EXEMPLO_CLIENTE"));
    q.open();
    data::Query* p = &q;
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QString::fromUtf8(c.text), mrNo);
    e->ExcluiRegistro(p);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(e->traducao(QStringLiteral("IDS_1")).isEmpty(), false);
    e->Free();
  }
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
