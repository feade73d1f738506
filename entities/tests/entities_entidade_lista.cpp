// The entity list: the role and active-state filters, the search with its bound value, the title
// sort, the delete of an entity, the role-type dialog, and the vehicle screen's driver entry.

#include "entities/thirdparty/U_Entidade2_Terceiro.h"
#include "entities/tests/entitiestest.h"
#include "entities/master/U_Pesquisa_Entidade2.h"
#include "platform/data/memtable.h"

#include <QApplication>

namespace {

// The source keeps its accented text as UTF-8 bytes; decoding it here lets captions, messages and
// names compare equal to the form's QString values.
QString u(const char* s) { return QString::fromUtf8(s); }

// Adds two active entities to those of the base fixture: 8600 has no role and 8601 is a supplier.
// The list form a test opens is kept in lista, and TearDown frees it.
class Lista : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    // Without any link row: listed under every role filter.
    entidade(8600, "AÇOUGUE CENTRAL LTDA", "J", "98.765.432/0001-98");
    // The doubled apostrophe is SQL quoting: the search test finds this row by d'oeste, with a
    // single one.
    entidade(8601, "CARNES D''OESTE LTDA", "J", "33.445.566/0001-86");
    vincula(8601, 3);
  }
  void TearDown() override {
    // A test may fail before it creates a form, so null is allowed. The global is cleared before
    // the form is freed, so it never points at a dead form, and the form goes before the base
    // fixture is torn down.
    if (lista) {
      F_Entidade2 = nullptr;
      lista->Free();
    }
    EntidadeTest::TearDown();
  }
  TF_Entidade2* abreLista() {
    lista = zorda::ui::create<TF_Entidade2>(&app);
    // The global is set before Show, so code that runs while the form opens can already reach the
    // list through it.
    F_Entidade2 = lista;
    lista->Show();
    return lista;
  }
  // Reads the codes from the form's own query, so it reports what the grid's dataset holds now.
  // Sorting makes the result independent of the current ORDER BY; text order is enough because the
  // codes all have four digits. The cursor ends on the first row, so a test that needs another row
  // must locate it after this call.
  QStringList codigos() {
    QStringList r;
    auto& q = lista->qryEntidades;
    for (q.first(); !q.eof(); q.next()) r << q.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString();
    q.first();
    r.sort();
    return r;
  }
  TF_Entidade2* lista = nullptr;
};

}  // namespace

TEST_F(Lista, RoleAndActiveFilters) {
  ScriptedMessages msgs;
  abreLista();
  EXPECT_EQ(lista->windowTitle(), QStringLiteral("Entidade"));
  EXPECT_TRUE(lista->cbTodas->Checked());
  EXPECT_EQ(codigos(), (QStringList{"8501", "8502", "8504", "8600", "8601"}));
  // Checking a role clears "all". Customer keeps 8501, and 8600 stays because it has no link;
  // 8502, 8504 and 8601 drop out.
  lista->filtros[1]->setChecked(true);  // Cliente
  EXPECT_FALSE(lista->cbTodas->Checked());
  EXPECT_EQ(codigos(), (QStringList{"8501", "8600"})) << "entities without any link stay listed";
  // Role filters add up: customer is still checked, so supplier brings 8502 and 8601 in beside
  // 8501, while the third party 8504 stays out.
  lista->filtros[2]->setChecked(true);  // Fornecedor
  EXPECT_EQ(codigos(), (QStringList{"8501", "8502", "8600", "8601"}));
  lista->cbTodas->setChecked(true);
  EXPECT_FALSE(lista->filtros[1]->Checked());
  EXPECT_EQ(codigos(), (QStringList{"8501", "8502", "8504", "8600", "8601"}));
  // Item 1 lists the inactive entities. 8503 was absent from the full list above for this reason,
  // and here it is the one row left.
  lista->rgAtivas->setItemIndex(1);
  EXPECT_EQ(codigos(), (QStringList{"8503"}));
  // The dialog runs inside the click below, so its script must be queued first. The two messages
  // are queued from within the dialog because they come up when it is being left, after these
  // checks.
  msgs.expectModal(QStringLiteral("TF_Entidade2_Detalhe"), [&](TForm& f) {
    auto& e = static_cast<TF_Entidade2_Detalhe&>(f);
    EXPECT_EQ(e.situacao, QStringLiteral("N")) << "the editor on a new entity";
    EXPECT_EQ(e.qryEntidade.state(), zorda::data::DataSetState::Insert);
    EXPECT_TRUE(lista->isNovoCliente);
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    // A new entity is not closed without a role.
    msgs.expectMessage(TMsgDlgType::mtInformation, u("É necessario relacionar o novo registro a um Tipo de Entidade!"));
  });
  lista->B_Novo->click();
  // Six is 8501 to 8504 plus 8600 and 8601: the abandoned new entity left no row.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE")), 6);
  // isVisibleTo asks whether the button would show inside the list, whatever the state of the
  // window itself. No permission row was inserted for this user, so it stays hidden.
  EXPECT_FALSE(lista->btnPreCadastros->isVisibleTo(lista));
  EXPECT_EQ(msgs.verify(), QString());
}

// Only a user allowed to carry out pre-registrations sees "&Pré Cadastros", which opens the queue.
TEST_F(Lista, PreCadastrosOpensTheQueue) {
  // USER is the connected database user, which ties the permission to this session. The row goes
  // in before the list is opened, since the button is expected to be visible as soon as the form
  // is up.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, TIPO, ATIVO, PERMITE_EFETIVAR_PRE_CAD_ENTID)"
       " VALUES (500, 'Usuário', USER, 'PR', 1, 1)");
  ScriptedMessages msgs;
  abreLista();
  ASSERT_TRUE(lista->btnPreCadastros->isVisibleTo(lista));
  msgs.expectModal(QStringLiteral("TF_ConsultaPreCadastroEntidade"), [](TForm& f) {
    EXPECT_EQ(f.Caption(), u("Consulta Pré Cadastro de Clientes"));
  });
  lista->btnPreCadastros->Click();
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(Lista, SearchBindsItsValue) {
  ScriptedMessages msgs;
  abreLista();
  // caixa is the letter-case option. With 0, ltda finds the LTDA of 8600 and 8601 but not 8501,
  // whose name ends in Ltda: the typed text is raised to upper case and the column is compared as
  // stored. With 2 the text is used as typed, so AÇOUGUE finds 8600 and açougue finds nothing.
  const struct {
    const char* coluna;
    const char* operador;
    const char* texto;
    int caixa;
    QStringList linhas;
  } casos[] = {
      {"nome", "Finalizado", "ltda", 0, {"8600", "8601"}},
      {"nome", "Contendo", "d'oeste", 0, {"8601"}},
      {"nome", "Iniciado", "AÇOUGUE", 2, {"8600"}},
      {"nome", "Contendo", "açougue", 2, {}},
      {"cpf_cnpj", "=", "11.444.777/0001-61", 0, {"8502"}},
      {"codigo_entidade", ">=", "8600", 0, {"8600", "8601"}},
  };
  // One form serves all the cases, so each search must replace the one before: the document case
  // finds 8502 right after a search with no rows.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    lista->cbColuna->setText(QLatin1String(c.coluna));
    lista->cbOperador->setText(QLatin1String(c.operador));
    lista->edtPesquisa->setText(u(c.texto));
    lista->rgCaixa->setItemIndex(c.caixa);
    lista->btnPesquisar->Click();
    EXPECT_EQ(codigos(), c.linhas);
    EXPECT_FALSE(lista->qryEntidades.sql().text().contains(u(c.texto))) << "the value is bound, never pasted";
  }
  // A title click sorts by its column and keeps the search.
  lista->cbColuna->setText(QStringLiteral("nome"));
  lista->cbOperador->setText(QStringLiteral("Finalizado"));
  lista->edtPesquisa->setText(QStringLiteral("LTDA"));
  lista->btnPesquisar->Click();
  // The handler is called directly with column index 1, the name column. The ORDER BY must close
  // the statement, after the search condition.
  lista->OnCliqueTitulo(lista->grdEntidades, 1);
  EXPECT_TRUE(lista->qryEntidades.sql().text().trimmed().endsWith(QStringLiteral("ORDER BY \"NOME\""))) << lista->qryEntidades.sql().text().toStdString();
  // AÇOUGUE sorts before CARNES, so 8600 comes first; a count of two shows that the condition on
  // LTDA survived the sort.
  EXPECT_EQ(lista->qryEntidades.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString(), QStringLiteral("8600"));
  EXPECT_EQ(lista->qryEntidades.recordCount(), 2);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(Lista, DeleteAnEntity) {
  ScriptedMessages msgs;
  abreLista();
  // The delete works on the current row, so a failed locate has to stop the test before it asks
  // about another entity.
  ASSERT_TRUE(lista->qryEntidades.locate(QStringLiteral("ID_ENTIDADE"), 8501));
  // Referenced by its e-mail rows: the engine's child-record error gives the named message.
  msgs.expectMessage(u("Deseja excluir a entidade \"Casa de Carnes Boi Gordo Ltda\" (código 8501)?"), IDYES);
  msgs.expectMessage(u("A entidade \"Casa de Carnes Boi Gordo Ltda\" não pode ser excluída porque está relacionada a outras "
                       "informações no sistema."));
  lista->B_Exclui->Click();
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")), 1);
  ASSERT_TRUE(lista->qryEntidades.locate(QStringLiteral("ID_ENTIDADE"), 8600));
  msgs.expectMessage(u("Deseja excluir a entidade \"AÇOUGUE CENTRAL LTDA\" (código 8600)?"), IDNO);
  // Answering No leaves both the row and the cursor in place, so the next click asks about 8600
  // again without a new locate.
  lista->B_Exclui->Click();
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8600")), 1);
  msgs.expectMessage(u("Deseja excluir a entidade \"AÇOUGUE CENTRAL LTDA\" (código 8600)?"), IDYES);
  lista->B_Exclui->Click();
  // committed() sees only committed data, so a count of 0 proves the delete did not stay in an
  // open transaction. The list must also drop the row without being reopened.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8600")), QStringLiteral("0"));
  EXPECT_FALSE(codigos().contains(QStringLiteral("8600")));
  EXPECT_EQ(msgs.verify(), QString());
}

// The role-type dialog: its own role-type query, the unchecked types left out of the list.
TEST_F(Lista, RoleTypeDialog) {
  ScriptedMessages msgs;
  abreLista();
  // The dialog already exists as a member of the list, so its boxes can be set and OK clicked
  // without showing it.
  auto* d = lista->F_Pesquisa_Entidade2;
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Pesquisa Entidade"));
  for (TCheckBox* c : d->tipos) EXPECT_TRUE(c->Checked());
  for (size_t i = 0; i < d->tipos.size(); ++i) d->tipos[i]->setChecked(i == 2);  // Fornecedor only
  d->B_OK->Click();
  // 8502 and 8601 are suppliers and 8600 has no link, so it passes here as it does with the role
  // filters; 8501 and 8504 have only unchecked types.
  EXPECT_EQ(codigos(), (QStringList{"8502", "8600", "8601"}));
  EXPECT_EQ(msgs.verify(), QString());
}

// The driver entry: an existing driver is altered in the editor offering only the third party role,
// and the code comes back into the vehicle row; a driver not found is refused; a new one is registered.
TEST_F(Lista, DriverEntryFromTheVehicleScreen) {
  // Customer, supplier and third party all get the registration right, so a radio found disabled
  // below is held back by the vehicle entry and not by a missing right.
  for (int c : {1, 3, 10}) direito(c, 1);
  // An in-memory table plays the vehicle row; the driver's code is the one field the entry needs.
  // Code 77 belongs to entity 8504, which the editor must open.
  zorda::data::MemTable veiculo;
  veiculo.addField(zorda::data::FieldType::Float, QStringLiteral("CODIGO_FUNCIONARIO"));
  veiculo.open();
  veiculo.append();
  veiculo.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(77);
  veiculo.post();
  ScriptedMessages msgs;
  // Created without abreLista, which would show the form: this entry has to work with the list
  // hidden, as checked afterwards.
  lista = zorda::ui::create<TF_Entidade2>(&app);
  F_Entidade2 = lista;
  msgs.expectModal(QStringLiteral("TF_Entidade2_Detalhe"), [](TForm& f) {
    auto& e = static_cast<TF_Entidade2_Detalhe&>(f);
    EXPECT_EQ(e.qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger(), 8504);
    for (const InfoPapel& p : Papeis())
      EXPECT_EQ(e.Radio(p.Papel)->isEnabled(), p.Papel == PapelEntidade::Terceiro) << p.Coluna;
    EXPECT_TRUE(e.Radio(PapelEntidade::Terceiro)->Checked());
    EXPECT_FALSE(e.bbDelTipoEntidade->isEnabled());
    EXPECT_FALSE(e.B_Novo->isEnabled());
    e.B_Sair->Click();
  });
  lista->entidadeTerceiroPeloCadastroVeiculo(QStringLiteral("ALTERAR"), veiculo);
  EXPECT_EQ(veiculo.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asInteger(), 77);
  EXPECT_FALSE(lista->isVisible());
  EXPECT_FALSE(dm->Database1.inTransaction()) << "the editor committed on closing";
  EXPECT_EQ(msgs.verify(), QString());

  veiculo.edit();
  veiculo.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(999);
  veiculo.post();
  msgs.expectMessage(TMsgDlgType::mtWarning, u("Motorista não Encontrado no Cadastro de Entidades!"));
  lista->entidadeTerceiroPeloCadastroVeiculo(QStringLiteral("ALTERAR"), veiculo);
  EXPECT_EQ(veiculo.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asInteger(), 999) << "left as it was";

  // A new driver: the entity, its third party row and the link, and the new code in the vehicle.
  exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Rio Verde')");
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_RE_FUNCIONARIO = 'E'");
  // Declared outside the lambdas, which capture it by reference, so the code given in the inner
  // form can be compared with the vehicle row at the end.
  double codigoNovo = 0;
  msgs.expectModal(QStringLiteral("TF_Entidade2_Detalhe"), [&](TForm& f) {
    auto& e = static_cast<TF_Entidade2_Detalhe&>(f);
    EXPECT_EQ(e.qryEntidade.state(), zorda::data::DataSetState::Insert);
    EXPECT_TRUE(e.Radio(PapelEntidade::Terceiro)->Checked());
    const std::pair<const char*, const char*> valores[] = {
        {"NOME", "Célio Estradeiro"}, {"CPF_CNPJ", "390.533.447-05"}, {"RG_INSCRICAO", "ISENTO"},
        {"FONE", "(64) 3622-1000"},   {"CEP", "75901-000"},           {"ENDERECO", "Rua Goiás"},
        {"NUMERO", "300"},            {"BAIRRO", "Centro"},           {"CIDADE", "Rio Verde"},
        {"UF", "GO"},                 {"NUMERO_RG", "3344551"}};
    e.qryEntidade.fieldByName(QStringLiteral("TIPO_ENTIDADE")).setValue(QStringLiteral("F"));
    for (const auto& [c, v] : valores) e.qryEntidade.fieldByName(QLatin1String(c)).setValue(QString::fromUtf8(v));
    // The third party form opens from inside the editor, so its script is queued while the editor
    // is running and before the click that opens it.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Terceiro"), [&](TForm& t) {
      auto& r = static_cast<TF_Entidade2_Terceiro&>(t);
      r.qryFuncionario.edit();
      r.qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
      // The company was set through the dataset, so focus never left the edit; its exit handler
      // has to be called by hand.
      r.dbeEmpresa->OnExit(r.dbeEmpresa);
      codigoNovo = r.qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asFloat();
      r.B_Grava->Click();
      EXPECT_EQ(r.ModalResult(), zorda::ui::mrOk);
    });
    e.bbEditTipoEntidade->click();
    // The editor can close without the missing-role message because the third party form has just
    // saved a role.
    e.Close();
  });
  lista->entidadeTerceiroPeloCadastroVeiculo(QStringLiteral("INSERT"), veiculo);
  EXPECT_NE(codigoNovo, 0);
  EXPECT_EQ(veiculo.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asFloat(), codigoNovo);
  // One committed query checks all three tables: the name from the entity, TR and company 1 from
  // the employee row, and a final 1 for exactly one third party link, key 310.
  EXPECT_EQ(committed(QStringLiteral("SELECT E.NOME || '|' || F.TIPO || '|' || F.CODIGO_EMPRESA || '|' || COUNT(R.ID_ENTIDADE)"
                                     " FROM ZORDA_RH.FUNCIONARIO F JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"
                                     " JOIN ZORDA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE"
                                     " AND R.ID_TIPO_ENTIDADE = 310 WHERE F.CODIGO_FUNCIONARIO = %1"
                                     " GROUP BY E.NOME, F.TIPO, F.CODIGO_EMPRESA").arg(codigoNovo)),
            u("Célio Estradeiro|TR|1|1"));
  EXPECT_EQ(msgs.verify(), QString());
}

int main(int argc, char** argv) {
  // Qt needs its application object before any widget is created, and it must outlive the tests
  // that create them.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
