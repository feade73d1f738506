// The vehicle row of the list's MainTable: the defaults of a new vehicle and the seventeen checks
// that run whenever the row is posted, each refusing with its exact message and writing nothing.

#include "entities/tests/entitiestest.h"

#include <QApplication>
#include <functional>

namespace {

using zorda::data::DataSet;
using zorda::data::DataSetState;

// Each test starts from the rows this fixture seeds, opens the form with abre() and works through
// form->MainTable. Most build a complete new vehicle with novoCompleto(), alter one or two fields,
// then either save with posta() or expect post() to throw. Results are read back with committed(),
// so a test sees what reached the database and not just what the dataset holds.
class Gravacao : public VeiculoTest {
 protected:
  // The base setup runs first and these rows are added to what it leaves. Owners 1 and 3 and the
  // catalogue codes the tests use are not inserted here.
  void SetUp() override {
    VeiculoTest::SetUp();
    // Owners who are persons and active employees: 21..24 each without one datum, 25 complete but with
    // an inactive entity, 26 complete; 27 dismissed and without a telephone.
    proprietario(21, "Sem Mãe", "F");
    funcionario(21, {QStringLiteral("NOME_MAE=NULL")});
    proprietario(22, "Sem PIS", "F");
    funcionario(22, {QStringLiteral("NUMERO_PIS=NULL")});
    proprietario(23, "Sem Nascimento", "F", {QStringLiteral("DATA_NASCIMENTO=NULL")});
    funcionario(23);
    proprietario(24, "Sem Telefone", "F", {QStringLiteral("FONE=NULL")});
    funcionario(24);
    proprietario(25, "Inativo", "F", {QStringLiteral("ATIVA=0")});
    funcionario(25);
    proprietario(26, "Completo", "F");
    funcionario(26);
    // 27 lacks the same telephone that gets 24 refused, so its successful save shows that ATIVO=0
    // on the employee row switches the personal-data checks off.
    proprietario(27, "Demitido", "F", {QStringLiteral("FONE=NULL")});
    funcionario(27, {QStringLiteral("ATIVO=0")});
    // A carrier without any of those data: never checked.
    proprietario(28, "Transportes Leste Ltda", "J", {QStringLiteral("FONE=NULL"), QStringLiteral("DATA_NASCIMENTO=NULL")});
    // The two drivers differ only in ATIVA, so the opposite results for 8001 and 8002 can come
    // from nothing else.
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (8001, 'Motorista Ativo', 1)");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (8002, 'Motorista Inativo', 0)");
    // Vehicle 101 owns the plate and the stamp that the duplicate cases collide with.
    veiculo(101, QStringLiteral("QBA1C23"), {QStringLiteral("CARIMBO_RECEPCAO='RV-101'")});
  }

  // A new vehicle as the editor would post it: the defaults, then every field a save needs.
  void novoCompleto(DataSet& q) {
    // append() comes first because it fills the defaults; the values below are then laid over
    // them. NUMERO_PATRIMONIO is left out since its default already satisfies the check.
    q.append();
    // Each entry is a field name and its value. Denomination 2 is used because it brings no wheel
    // or body type of its own; a test that wants those filled switches to 1.
    const QVariantList valores[] = {
        {QStringLiteral("CODIGO_OBJETO_CUSTO"), 1}, {QStringLiteral("CODIGO_GRUPO"), 1},
        {QStringLiteral("CODIGO_DENOMINACAO"), 2},  {QStringLiteral("CODIGO_MARCA"), 1},
        {QStringLiteral("CODIGO_MODELO"), 1},       {QStringLiteral("CODIGO_TIPO"), 1},
        {QStringLiteral("CODIGO_COR"), 1},          {QStringLiteral("CODIGO_PROPRIETARIO"), 1},
        {QStringLiteral("CODIGO_MATERIAL"), 1},     {QStringLiteral("CAPACIDADE_M3"), 80},
        {QStringLiteral("NUMERO_PLACA"), QStringLiteral("NEW1A11")},
        {QStringLiteral("ANO_MODELO"), QStringLiteral("2023/2024")},
        {QStringLiteral("RENAVAM"), QStringLiteral("09876543210")},
        {QStringLiteral("NUMERO_CHASSIS"), QStringLiteral("9BSR6X200P3")},
        {QStringLiteral("RNTRC"), QStringLiteral("045781236")},
        {QStringLiteral("CIDADE_PLACA"), QStringLiteral("Jataí")},
        {QStringLiteral("UF_PLACA"), QStringLiteral("GO")},
    };
    for (const auto& v : valores) q.fieldByName(v[0].toString()).setValue(v[1]);
  }
  // The count includes seeded vehicles, so compare it with an earlier reading, not with a fixed
  // number.
  int vezesGravado() { return committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FRO.EQUIPAMENTO")).toInt(); }
  // post() runs the checks, applyUpdates() sends the row to the database and commitUpdates()
  // clears the pending change. A refusal throws out of post(), so the other two steps are then
  // never reached.
  void posta() {
    form->MainTable->post();
    form->MainTable->applyUpdates();
    form->MainTable->commitUpdates();
  }
};

}  // namespace

TEST_F(Gravacao, NewVehicleDefaults) {
  abre();
  auto* q = form->MainTable;
  q->append();
  const double codigo = q->fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).asFloat();
  EXPECT_GE(codigo, 1000);  // from ZORDA_FRO.SQ_EQUIPAMENTO
  // The patrimony number defaults to the vehicle code as text. Format 'f' with no decimals keeps
  // it in plain digits: the default format would turn 1000000 into 1e+06.
  const struct {
    const char* campo;
    QString valor;
  } cases[] = {
      {"NUMERO_PATRIMONIO", QString::number(codigo, 'f', 0)}, {"ODOMETRO_HORIMETRO", QStringLiteral("O")},
      {"CONDICAO_EQUIPAMENTO", QStringLiteral("T")},          {"ATIVO_INATIVO", QStringLiteral("A")},
      {"SITUACAO", QStringLiteral("L")},                      {"TIPO_LOGISTICA", QStringLiteral("O")},
  };
  for (const auto& c : cases) EXPECT_EQ(q->fieldByName(QLatin1String(c.campo)).asString(), c.valor) << c.campo;
  q->cancel();
  q->append();
  // Cancelling does not give the number back: if the first append drew 1000, this one must draw
  // 1001. It also shows that one append draws exactly one number.
  EXPECT_EQ(q->fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).asFloat(), codigo + 1);
  q->cancel();
}

TEST_F(Gravacao, EverySaveCheckRefusesWithItsMessageAndWritesNothing) {
  // This tail is joined to the start of the sentence in the six CT-e cases, hence its leading
  // space.
  const QString cte = QStringLiteral(
      " da aba Características deve ser preenchido quando o parâmetro \"Valida Campos Obrigatórios do Veículo\" estiver"
      " marcado no cadastro de Parâmetros de Vendas, aba Frete, sub-aba CT-e !");
  const auto w = TMsgDlgType::mtWarning;
  const auto e = TMsgDlgType::mtError;
  // Both helpers return a change to be applied later, when the row exists. The field name is
  // captured as a pointer, which stays valid because every caller passes a string literal.
  const auto limpa = [](const char* campo) { return [campo](DataSet& q) { q.fieldByName(QLatin1String(campo)).clear(); }; };
  const auto poe = [](const char* campo, QVariant v) { return [campo, v](DataSet& q) { q.fieldByName(QLatin1String(campo)).setValue(v); }; };
  // Each case spoils or varies one field of a complete row, so only the check under test can
  // refuse it. Blanks matter too: a patrimony number of three spaces counts as missing, and "
  // QBA1C23 " still matches the stored QBA1C23.
  const struct {
    std::function<void(DataSet&)> muda;
    int cteObrigatorio;  // the company's OBRIGATORIO_VEICULO_CTE; -1: the company has no parameter row
    // Ignored when mensagem is empty, because a saved case expects no message.
    TMsgDlgType tipo;
    QString mensagem;  // empty: saved
  } cases[] = {
      {limpa("CODIGO_OBJETO_CUSTO"), 0, w, QStringLiteral("Atenção! O campo Objeto Custo deve ser preenchido!")},
      {limpa("CODIGO_GRUPO"), 0, w, QStringLiteral("Atenção! O campo Grupo deve ser preenchido!")},
      {limpa("CODIGO_DENOMINACAO"), 0, w, QStringLiteral("Atenção! O campo Denominação deve ser preenchido!")},
      {limpa("CODIGO_MARCA"), 0, w, QStringLiteral("Atenção! O campo Marca deve ser preenchido!")},
      {limpa("CODIGO_MODELO"), 0, w, QStringLiteral("Atenção! O campo Modelo deve ser preenchido!")},
      {limpa("CODIGO_TIPO"), 0, w, QStringLiteral("Atenção! O campo Tipo deve ser preenchido!")},
      {limpa("CODIGO_COR"), 0, w, QStringLiteral("Atenção! O campo Cor da aba Características deve ser preenchido!")},
      {limpa("CODIGO_PROPRIETARIO"), 0, w, QStringLiteral("Atenção! O campo Proprietário da aba Características deve ser preenchido!")},
      {poe("CODIGO_PROPRIETARIO", 21), 0, w, QStringLiteral("Atenção! O Proprietário não Possui o Nome da Mãe Cadastrado, Verifique no Cadastro de Entidade!")},
      {poe("CODIGO_PROPRIETARIO", 22), 0, w, QStringLiteral("Atenção! O Proprietário não Possui o Número do PIS Cadastrado, Verifique no Cadastro de Entidade!")},
      {poe("CODIGO_PROPRIETARIO", 23), 0, w, QStringLiteral("Atenção! O Proprietário não Possui a Data de Nascimento Cadastrado, Verifique no Cadastro de Entidade!")},
      {poe("CODIGO_PROPRIETARIO", 24), 0, w, QStringLiteral("Atenção! O Proprietário não Possui o Telefone Cadastrado, Verifique no Cadastro de Entidade!")},
      {poe("CODIGO_PROPRIETARIO", 25), 0, e, QStringLiteral("Atenção! Esse Proprietário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
      {poe("CODIGO_PROPRIETARIO", 26), 0, w, QString()},
      {poe("CODIGO_PROPRIETARIO", 27), 0, w, QString()},  // dismissed: not an active employee
      {poe("CODIGO_PROPRIETARIO", 28), 0, w, QString()},  // a company is not checked
      {poe("CODIGO_PROPRIETARIO", 3), 0, w, QString()},   // a person who is no employee
      {limpa("CODIGO_MATERIAL"), 0, w, QStringLiteral("Atenção! O campo Tipo Combustível da aba Dados Técnicos deve ser preenchido!")},
      {poe("NUMERO_PATRIMONIO", QStringLiteral("   ")), 0, w, QStringLiteral("Atenção! O campo Nº Patrimônio da aba Características deve ser preenchido!")},
      {limpa("CAPACIDADE_M3"), 0, w, QStringLiteral("Atenção! O campo Capacidade M³ da aba Características deve ser preenchido!")},
      {limpa("ANO_MODELO"), 1, w, QStringLiteral("Atenção! O campo Ano / Modelo") + cte},
      {limpa("RENAVAM"), 1, w, QStringLiteral("Atenção! O campo RENAVAM") + cte},
      {limpa("NUMERO_CHASSIS"), 1, w, QStringLiteral("Atenção! O campo Chassis") + cte},
      {limpa("RNTRC"), 1, w, QStringLiteral("Atenção! O campo RNTRC") + cte},
      {limpa("CIDADE_PLACA"), 1, w, QStringLiteral("Atenção! O campo Cidade") + cte},
      {limpa("UF_PLACA"), 1, w, QStringLiteral("Atenção! O campo UF") + cte},
      {limpa("RENAVAM"), 0, w, QString()},  // the company does not ask for the CT-e data
      {limpa("RENAVAM"), -1, w, QString()},  // no parameter row counts as 0
      {poe("NUMERO_PLACA", QStringLiteral(" QBA1C23 ")), 0, w, QStringLiteral("Atenção! Placa já Cadastrada no Sistema!")},
      {poe("CARIMBO_RECEPCAO", QStringLiteral("RV-101 ")), 0, w, QStringLiteral("Atenção! Carimbo Recepção já Cadastrado no Veículo Placa: QBA1C23!")},
      {poe("CARIMBO_RECEPCAO", QString()), 0, w, QString()},  // an empty stamp matches nothing
      {poe("CODIGO_DENOMINACAO", 99), 0, w, QStringLiteral("Denominação inválida ou não cadastrada.")},
      {poe("ID_ENTIDADE_MOTORISTA", 8002), 0, e, QStringLiteral("Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
      {poe("ID_ENTIDADE_MOTORISTA", 8001), 0, w, QString()},
  };
  abre();
  int gravados = vezesGravado();
  for (const auto& c : cases) {
    // Parameters are rebuilt for each case so that a value of 1 from one case cannot leak into the
    // next. With -1 the table simply stays empty.
    exec("DELETE FROM ZORDA_VEN.PARAMETROS");
    if (c.cteObrigatorio >= 0)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, OBRIGATORIO_VEICULO_CTE) VALUES (1, %1)")
               .arg(c.cteObrigatorio));
    auto* q = form->MainTable;
    novoCompleto(*q);
    // Each saved case takes a plate of its own.
    q->fieldByName(QStringLiteral("NUMERO_PLACA")).setAsString(QStringLiteral("N%1").arg(gravados));
    // The change comes after the plate is set; otherwise the generated plate would overwrite the
    // one the duplicate case puts in. The generated number moves on only after a save, so if the
    // count is 5, N5 is reused through the refusals and N6 follows the first save.
    c.muda(*q);
    // A new script for each case keeps expectations from carrying over.
    ScriptedMessages script;
    if (c.mensagem.isEmpty()) {
      posta();
      ++gravados;
    } else {
      script.expectMessage(c.tipo, c.mensagem);
      // post() is called directly, not posta(), because the refusal must come before anything is
      // applied.
      EXPECT_THROW(q->post(), EAbort) << c.mensagem.toStdString();
      EXPECT_EQ(q->state(), DataSetState::Insert);  // the editor goes on with the row
      // Drops the refused row so that the next case can append a fresh one.
      q->cancel();
    }
    EXPECT_EQ(script.verify(), QString()) << c.mensagem.toStdString();
    // Checked on both paths: a refusal must leave the count as it was, a save must raise it by
    // exactly one.
    EXPECT_EQ(vezesGravado(), gravados) << c.mensagem.toStdString();
  }
}

TEST_F(Gravacao, DenominationFillsWheelAndBodyTypes) {
  abre();
  auto* q = form->MainTable;
  novoCompleto(*q);
  // Replaces the 2 set by novoCompleto() with a denomination that does have types.
  q->fieldByName(QStringLiteral("CODIGO_DENOMINACAO")).setAsInteger(1);
  // A deliberately different value: reading 03 afterwards proves that the denomination overwrites
  // what the row held.
  q->fieldByName(QStringLiteral("TIPO_RODADO")).setAsString(QStringLiteral("06"));
  posta();
  EXPECT_EQ(q->fieldByName(QStringLiteral("DESCRICAO_DENOMINACAO")).asString(), QStringLiteral("Cavalo 6x2"));
  const QString codigo = q->fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).asString();
  // One string checks three columns: for code 1000 it must be 03/00/1000. The last part shows that
  // the default patrimony number was stored too.
  EXPECT_EQ(committed(QStringLiteral("SELECT TIPO_RODADO || '/' || TIPO_CARROCERIA || '/' || NUMERO_PATRIMONIO"
                                     " FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = ") + codigo),
            QStringLiteral("03/00/") + codigo);
  // A denomination without types keeps the row's own.
  novoCompleto(*q);
  // novoCompleto() always gives plate NEW1A11, which the first half has just saved, so without
  // another plate this post would be refused as a duplicate.
  q->fieldByName(QStringLiteral("NUMERO_PLACA")).setAsString(QStringLiteral("UTL1A11"));
  q->fieldByName(QStringLiteral("TIPO_RODADO")).setAsString(QStringLiteral("05"));
  posta();
  EXPECT_EQ(q->fieldByName(QStringLiteral("TIPO_RODADO")).asString(), QStringLiteral("05"));
  EXPECT_EQ(q->fieldByName(QStringLiteral("DESCRICAO_DENOMINACAO")).asString(), QStringLiteral("Utilitário"));
  // After every successful post.
  EXPECT_TRUE(form->GravarComposicao);
}

TEST_F(Gravacao, AnUnchangedVehicleRunsNoneOfTheThreeLookups) {
  // Plate and stamp shared with vehicle 101, a denomination no longer registered: an edit that changes
  // none of them saves.
  veiculo(102, QStringLiteral("QBA1C23"), {QStringLiteral("CARIMBO_RECEPCAO='RV-101'"), QStringLiteral("CODIGO_DENOMINACAO=77")});
  abre();
  auto* q = form->MainTable;
  // Stops the test if 102 is not found, since the edit below would otherwise change another
  // vehicle.
  ASSERT_TRUE(q->locate(QStringLiteral("CODIGO_EQUIPAMENTO"), 102));
  q->edit();
  q->fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("revisado"));
  // Created before the save, so the final verify() covers both the silent save and the refused
  // one.
  ScriptedMessages script;
  posta();
  EXPECT_EQ(committed(QStringLiteral("SELECT OBSERVACAO FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 102")),
            QStringLiteral("revisado"));
  // Changing the plate to another blank-padded copy of it does look it up.
  q->edit();
  // The trailing blank makes the value differ from the stored one, which triggers the lookup, yet
  // the comparison ignores it and finds the plate taken.
  q->fieldByName(QStringLiteral("NUMERO_PLACA")).setAsString(QStringLiteral("QBA1C23 "));
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Atenção! Placa já Cadastrada no Sistema!"));
  EXPECT_THROW(q->post(), EAbort);
  q->cancel();
  EXPECT_EQ(script.verify(), QString());
}

int main(int argc, char** argv) {
  // Qt needs its application object before any widget is created, so it is built before the tests
  // run and outlives them all.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
