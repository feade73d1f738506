// The payables list as its callers use it: which titles its query lists, the search, the defaults of
// a new title, the checks before it is stored and the deletion rules.
#include "payablestest.h"

#include "platform/data/dataerror.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/reportpage.h"

#include <QApplication>

namespace {

using L = QList<int>;

}  // namespace

// Fixture of four titles that cross settlement with due date: 1 open and due later, 2 open and
// overdue, 3 settled and due later, 4 settled and overdue. The expected lists in the tests below
// are written in these numbers, so changing a title here changes what nearly every one of them
// means.
class Lista : public PayablesTest {
 protected:
  void SetUp() override {
    PayablesTest::SetUp();
    titulo(1);                                                                           // open, due later
    titulo(2, {QStringLiteral("DATA_VENCIMENTO=TRUNC(SYSDATE) - 3")});                   // open, overdue
    titulo(3, {QStringLiteral("DATA_BAIXA=TRUNC(SYSDATE) - 1")});                        // settled, due later
    titulo(4, {QStringLiteral("DATA_BAIXA=TRUNC(SYSDATE) - 5"), QStringLiteral("DATA_VENCIMENTO=TRUNC(SYSDATE) - 6")});  // settled, overdue
    criaLista();
    // A search from the form reads these boxes, so with the three ticked it starts from all four
    // titles. Tests that want fewer untick some before clicking.
    for (TCheckBox* c : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
      c->setChecked(true);
  }
};

// The three letters are not independent filters. With overdue at "N", open gives only title 1, the
// one not yet due, while settled gives 3 and 4 whatever their due date. With settled and overdue
// but not open, the list is what is overdue, settled or not: 2 and 4, without 3.
TEST_F(Lista, SituacoesEscolhemOsTitulos) {
  struct Caso {
    const char *aberto, *liquidado, *vencido;
    L esperado;
  };
  // All three at "N" lists the same as all three at "S": no choice means no restriction, not an
  // empty list. The row of empty strings expects the same.
  const Caso casos[] = {
      {"S", "N", "N", {1}},          {"S", "S", "N", {1, 3, 4}}, {"S", "N", "S", {1, 2}},       {"N", "S", "N", {3, 4}},
      {"N", "S", "S", {2, 4}},       {"N", "N", "S", {2}},       {"S", "S", "S", {1, 2, 3, 4}}, {"N", "N", "N", {1, 2, 3, 4}},
      {"", "", "", {1, 2, 3, 4}},  // the goods-return wizard leaves them unset
  };
  for (const Caso& c : casos) {
    // Names the failing case by its letters, such as "NSS"; the row of unset values shows as an
    // empty label.
    SCOPED_TRACE(std::string(c.aberto) + c.liquidado + c.vencido);
    abre(0, 0, QLatin1String(c.aberto), QLatin1String(c.liquidado), QLatin1String(c.vencido));
    EXPECT_EQ(chaves(), c.esperado);
  }
}

// A key passed as the second argument wins over the situations. Title 2 is overdue and would be
// left out under "S", "N", "N"; title 1 is open and would be left out under "N", "S", "N". Both
// must still be found.
TEST_F(Lista, ChaveListaSoAqueleTituloQualquerQueSejaASituacao) {
  abre(0, 2, QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("N"));
  EXPECT_EQ(chaves(), L{2});
  abre(0, 1, QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"));
  EXPECT_EQ(chaves(), L{1});
  abre(0, 99);  // no such title: an empty list a caller can insert into
  EXPECT_TRUE(lista->Q_TituloPagar.isEmpty());
}

// The first argument of abre is the company. Zero lists titles of both companies, and 2 narrows
// the list to title 5, the only one stored under that company.
TEST_F(Lista, EmpresaZeroListaTodasAsPermitidas) {
  titulo(5, {QStringLiteral("CODIGO_EMPRESA=2")});
  abre(0, 0);
  EXPECT_EQ(chaves(), (L{1, 2, 3, 4, 5}));
  abre(2, 0);
  EXPECT_EQ(chaves(), L{5});
  EXPECT_EQ(lista->Q_TituloPagar.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).asString(), QStringLiteral("Filial Dois"));
}

// Runs the list as a second database user who may see company 1 only. Title 5 belongs to a
// permitted company but is collected by company 2; title 6 belongs to company 2 itself. Either one
// is enough to hide a title.
TEST_F(Lista, LocalDeCobrancaNaoPermitidoEscondeOTitulo) {
  titulo(5, {QStringLiteral("CODIGO_EMPRESA_LOCAL=2")});
  titulo(6, {QStringLiteral("CODIGO_EMPRESA=2")});
  host.execute(QStringLiteral("CREATE USER RESTRITO IDENTIFIED BY senha2"));
  host.execute(QStringLiteral("INSERT INTO ZORDA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('RESTRITO', 1)"));
  // Species 2 is the one the fixture's titles carry. Without this permission the species rule
  // would empty the list and the company rule would not be tested at all.
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_TITULO_USUARIO (SEQUENCIAL_ESPECIE_TITULO, USUARIO) VALUES (2, 'RESTRITO')"));
  // Makes the restricted user the creator of the stored titles, so the rule that limits some users
  // to their own titles cannot be what hides 5 and 6.
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET USUARIO_CRIACAO = 'RESTRITO'");
  // A separate session on the same database as the host's. It gets its own number and date
  // settings and its current company before the list uses it, as these belong to the session and
  // are not inherited from the host's.
  zorda::data::Connection restrito(QStringLiteral("RESTRITO"), QStringLiteral("restrito"));
  restrito.setParams({QStringLiteral("SERVER NAME=") + path, QStringLiteral("USER NAME=RESTRITO"), QStringLiteral("PASSWORD=senha2")});
  restrito.open();
  restrito.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
  restrito.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(1); END;"));
  // The list's database object takes over the restricted session, so the form's own query runs
  // under that user's permissions without being rebuilt.
  dm->Database1.adopt(restrito.handle());
  abre(0, 0);
  EXPECT_EQ(chaves(), (L{1, 2, 3, 4}));  // 5: its collecting company, 6: its company is not permitted
  // The query is closed while the session it was opened on is still in place. The host's handle
  // then goes back before restrito leaves scope, so the shared data module is not left on a
  // session that has ended.
  lista->Q_TituloPagar.close();
  dm->Database1.adopt(host.handle());
}

// Title 5 was created by someone else. It is listed at first and must disappear under both
// employee set-ups of the loop, while 1 to 4, the session user's own, stay.
TEST_F(Lista, SemFuncionarioOuSemVisualizarSoOsTitulosDoUsuario) {
  titulo(5, {QStringLiteral("USUARIO_CRIACAO='OUTRO'")});
  abre(0, 0);
  EXPECT_EQ(chaves(), (L{1, 2, 3, 4, 5}));
  // The first set-up is that of a user without an employee record, the second an employee whose
  // viewing flag is 0. Both must give the same restricted list.
  for (const QStringList& f : {QStringList{QStringLiteral("-")}, QStringList{QStringLiteral("VISUALIZAR_TITULO_PAGAR=0")}}) {
    funcionario(f);
    abre(0, 0);
    EXPECT_EQ(chaves(), (L{1, 2, 3, 4}));
  }
}

// Species 3 is not among those permitted to the session's user, so title 5 is hidden although its
// company and creator would let it through.
TEST_F(Lista, EspecieNaoPermitidaAoUsuarioNaoAparece) {
  titulo(5, {QStringLiteral("SEQUENCIAL_ESPECIE_TITULO=3")});
  abre(0, 0);
  EXPECT_EQ(chaves(), (L{1, 2, 3, 4}));
}

// Three payment items, of which one qualifies. Title 2 is open and its item has no return yet;
// title 1 is open but its item was answered "OK"; title 3 still waits but is settled. The last
// argument of abre, 1, asks for those awaiting a return.
TEST_F(Lista, RetornoPagforListaOsAbertosAguardandoRetorno) {
  exec("INSERT INTO ZORDA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, SEQUENCIAL_TITULO_PAGAR) VALUES (1, 2)");
  exec("INSERT INTO ZORDA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, SEQUENCIAL_TITULO_PAGAR, RETORNO) VALUES (2, 1, 'OK')");
  exec("INSERT INTO ZORDA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, SEQUENCIAL_TITULO_PAGAR) VALUES (3, 3)");
  abre(0, 0, QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("S"), 1);
  EXPECT_EQ(chaves(), L{2});
  EXPECT_EQ(lista->Q_TituloPagar.fieldByName(QStringLiteral("RETORNO")).asInteger(), 1);
}

// Checks the icon twice: as the cell style the grid is given, and as the pixel that reaches the
// screen. The second catches an image that is set correctly but painted in the wrong place or
// covered. Only title 2 has an item without a return, so only its row expects the waiting icon.
TEST_F(Lista, ColunaPagforDesenhaOIconeDoRetorno) {
  exec("INSERT INTO ZORDA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, SEQUENCIAL_TITULO_PAGAR) VALUES (1, 2)");
  abre(0, 0);
  TDBGrid* grid = lista->DBGrid1;
  // visualRect answers in the viewport's coordinates, while grab takes the whole grid with header
  // and frame. This offset converts one to the other.
  const QPoint origemViewport = grid->viewport()->pos();
  for (int linha = 0; linha < grid->rowCount(); ++linha) {
    // The key is read from the row itself, so the check does not depend on the order in which the
    // titles are listed.
    const int chave = grid->rowValue(linha, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toInt();
    SCOPED_TRACE(chave);
    const bool aguarda = chave == 2;
    const TGridCell cell = grid->cellStyle(linha, 10);
    ASSERT_EQ(cell.ColumnInfo->Title, QStringLiteral("PagFor"));
    EXPECT_EQ(cell.Image.toImage(), iconePagfor(aguarda).toImage());
    EXPECT_EQ(cell.ImageAt, QPoint(14, 2));
    // The icon's centre, as painted 14 pixels right of the cell's left edge and 2 below its top.
    grid->scrollTo(grid->model()->index(linha, 10));
    // The picture and the cell's rectangle are both taken after scrolling. A rectangle read before
    // it would point to where the cell used to be.
    const QImage tela = grid->grab().toImage();
    const QRect r = grid->visualRect(grid->model()->index(linha, 10));
    // The icon starts at (14, 2) in the cell and its pixel (5, 10) is sampled, so the point on
    // screen is 19 right of and 12 below the cell's corner. The same (5, 10) is read from the icon
    // for the comparison.
    const QPoint centro = origemViewport + r.topLeft() + QPoint(14 + 5, 2 + 10);
    // Stops here if the point falls outside the picture, where pixelColor has no pixel to read and
    // the comparison would say nothing about the icon.
    ASSERT_TRUE(tela.rect().contains(centro)) << tela.width() << "x" << tela.height() << " " << centro.x() << "," << centro.y();
    EXPECT_EQ(tela.pixelColor(centro), iconePagfor(aguarda).toImage().pixelColor(5, 10));
  }
  // The two icons must differ at the sampled pixel. If they had the same colour there, the
  // comparisons in the loop would pass with either icon.
  EXPECT_NE(iconePagfor(true).toImage().pixelColor(5, 10), iconePagfor(false).toImage().pixelColor(5, 10));
}

// Amounts and texts the query computes rather than reads, on title 2 because it is three days
// overdue and so gathers daily interest.
TEST_F(Lista, ColunasDerivadas) {
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO, VALOR, DATA) VALUES (1, 2, 1, 30, SYSDATE)");
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET MULTA = 5, MORA_DIARIA = 1 WHERE SEQUENCIAL_TITULO_PAGAR = 2");
  aprovacao(2, "V");
  abre(0, 2);
  const zorda::data::Query& q = lista->Q_TituloPagar;
  auto v = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
  // The title's 100 less the payment of 30.
  EXPECT_EQ(v("VALOR_ABERTO"), QStringLiteral("70"));
  EXPECT_EQ(v("VALOR_ATUALIZADO"), QStringLiteral("78"));  // 70 + fine 5 + 3 days of 1
  EXPECT_EQ(v("CODIGO_ESPECIE"), QStringLiteral("DUP"));
  EXPECT_EQ(v("SITUACAO"), QStringLiteral("Pendente"));
  EXPECT_EQ(v("EXISTE_VISTO"), QStringLiteral("1"));
  EXPECT_EQ(v("USUARIO_VISTO"), QStringLiteral("APROVADOR"));
  EXPECT_EQ(v("RAZAO_SOCIAL_FORNECEDOR"), QStringLiteral("Fornecedor Ativo"));
  EXPECT_EQ(v("Codigo_Banco_Pagamento"), QStringLiteral("1"));
}

// The payment, modality and approval columns over titles with none, one and several rows: each one as
// a count of the distinct values tells it ("DIVERSOS"/"DIVERSAS" from two on, nulls not counted), and
// the latest visa or approval by its date; the payee account's columns, with and without its entity.
TEST_F(Lista, ColunasDosPagamentosModalidadesAprovacoesEContaDoFavorecido) {
  // Each text argument is an SQL expression that goes into the statement as it stands. The caller
  // writes the quotes, which is what lets the same helper insert NULL.
  const auto pagamento = [this](int id, int seq, const char* banco, const char* agencia, const char* conta, const char* especie,
                                const char* documento) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO, CODIGO_AGENCIA,"
                        " NUMERO_CONTA, ESPECIE, DOCUMENTO, VALOR, DATA) VALUES (%1, %2, %3, %4, %5, %6, %7, 10, SYSDATE)")
             .arg(id)
             .arg(seq)
             .arg(QLatin1String(banco), QLatin1String(agencia), QLatin1String(conta), QLatin1String(especie), QLatin1String(documento)));
  };
  pagamento(1, 2, "1", "'0001'", "NULL", "'CH'", "'10'");  // title 2: one payment
  pagamento(2, 3, "1", "'0001'", "'55'", "'CH'", "'11'");  // title 3: same bank and agency, an account and its lack
  pagamento(3, 3, "1", "'0001'", "NULL", "'TED'", "'11'");
  pagamento(4, 4, "1", "NULL", "'55'", "'CH'", "NULL");   // title 4: two banks, one agency beside nulls
  pagamento(5, 4, "237", "'0002'", "'55'", "'CH'", "NULL");
  pagamento(6, 4, "237", "NULL", "'55'", "NULL", "NULL");
  const auto modalidade = [this](int id, int seq, const char* descricao) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,"
                        " DESCRICAO_MODALIDADE) VALUES (%1, %2, %3)")
             .arg(id)
             .arg(seq)
             .arg(QLatin1String(descricao)));
  };
  modalidade(1, 2, "'Boleto'");
  modalidade(2, 3, "'TED'");
  modalidade(3, 3, "'TED'");
  modalidade(4, 4, "'TED'");
  modalidade(5, 4, "NULL");
  modalidade(6, 4, "'Boleto'");
  // Unlike the two helpers above, this one adds the quotes itself, so it takes plain names and
  // cannot insert NULL. The last argument is the age in days, which decides which row counts as
  // the latest.
  const auto aprova = [this](int seq, const char* tipo, const char* usuario, int diasAtras) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR_APROVACAO (SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, DATA)"
                        " VALUES (%1, '%2', '%3', SYSDATE - %4)")
             .arg(seq)
             .arg(QLatin1String(tipo), QLatin1String(usuario))
             .arg(diasAtras));
  };
  // Title 3 has two visas, inserted oldest first, and the newer one by ULTIMO must be shown. The
  // approval dated between them must not mix with the visas, as each type has its own latest user.
  aprova(3, "V", "PRIMEIRO", 3);
  aprova(3, "V", "ULTIMO", 1);
  aprova(3, "A", "APROVADOR", 2);
  aprova(4, "A", "BETA", 1);  // two approvals at the same moment: the greatest user
  aprova(4, "A", "ALFA", 1);
  aprova(4, "R", "REJEITOU", 0);
  exec("UPDATE ZORDA_VEN.ENTIDADE SET CPF_CNPJ = '12345678000190' WHERE ID_ENTIDADE = 50");
  // Account 7 names its payee entity, bank and check digits, so every part of the payee columns is
  // filled. Account 8, inserted next, leaves them out to show what remains: "4444-" for the
  // account, " - " for the bank and no payee document.
  exec("INSERT INTO ZORDA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, ID_ENTIDADE_FAVORECIDO, TIPO_PESSOA_FAVORECIDO,"
       " CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA) VALUES (7, 50, 50, 'J', 341, '1234', '5', '9876', '1')");
  exec("INSERT INTO ZORDA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, TIPO_PESSOA_FAVORECIDO, CONTA)"
       " VALUES (8, 50, 'F', '4444')");
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET ID_CONTA_CORRENTE_ENTIDADE = 7 WHERE SEQUENCIAL_TITULO_PAGAR = 2");
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET ID_CONTA_CORRENTE_ENTIDADE = 8 WHERE SEQUENCIAL_TITULO_PAGAR = 3");

  // Each column as a count of distinct values computes it, title by title.
  const QString porContagem = QStringLiteral(
      "SELECT CASE WHEN COUNT(DISTINCT %1) > 1 THEN '%2' ELSE MAX(%1) END FROM %3 WHERE SEQUENCIAL_TITULO_PAGAR = %4");
  // One column of the list with the expression it summarises, the word shown for several values,
  // and the table the rows come from.
  struct Coluna {
    const char *nome, *expressao, *diversos, *tabela;
  };
  // Two expressions turn nulls into values, so a missing figure counts as different. Title 3 has
  // account 55 and none, which become '55' and '0': two values, "DIVERSAS". Concatenation in
  // Oracle takes null as empty, so title 4's documents are "(CH) " and "() ", also two values. The
  // bare columns skip nulls: title 4's agencies are null, '0002' and null, which gives "0002".
  const Coluna colunas[] = {
      {"Codigo_Banco_Pagamento", "TO_CHAR(CODIGO_BANCO)", "DIVERSOS", "ZORDA_FIN.PAGAMENTO_TITULO"},
      {"Codigo_Agencia_Pagamento", "CODIGO_AGENCIA", "DIVERSAS", "ZORDA_FIN.PAGAMENTO_TITULO"},
      {"Numero_Conta_Pagamento", "NVL(NUMERO_CONTA, '0')", "DIVERSAS", "ZORDA_FIN.PAGAMENTO_TITULO"},
      {"Documento_Pagamento", "'(' || ESPECIE || ') ' || DOCUMENTO", "DIVERSOS", "ZORDA_FIN.PAGAMENTO_TITULO"},
      {"DESCRICAO_MODALIDADE_PAGAMENTO", "DESCRICAO_MODALIDADE", "DIVERSAS", "ZORDA_FIN.TITULO_PAGAR_MODALIDADE"},
  };
  abre(0, 0);
  zorda::data::Query& q = lista->Q_TituloPagar;
  // Without this count the loop would pass on an empty list, having compared nothing.
  ASSERT_EQ(q.recordCount(), 4);
  // Recomputes each column with the plain aggregate and compares it with the query's value. For
  // title 1, which has no rows, the aggregate still returns one row holding NULL, read as empty
  // text.
  for (q.first(); !q.eof(); q.next()) {
    const int seq = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger();
    for (const Coluna& c : colunas)
      EXPECT_EQ(q.fieldByName(QString::fromLatin1(c.nome)).asString(),
                scalar(porContagem.arg(QLatin1String(c.expressao), QLatin1String(c.diversos), QLatin1String(c.tabela)).arg(seq)))
          << c.nome << " of title " << seq;
  }
  // The same columns as fixed texts, so that an error shared by the query and the recount does not
  // go unnoticed. visto and aprovacao are counts despite the column names: title 3 has 2 visas and
  // 1 approval.
  struct Esperado {
    int seq;
    const char *banco, *agencia, *conta, *documento, *modalidade, *usuarioVisto, *usuarioAprovacao, *visto, *aprovacao;
    const char *cgcFavorecido, *contaFavorecido, *bancoFavorecido, *tipoPessoa;
  };
  // Title 4's rejection enters neither count nor either user: visas stay 0 and approvals 2,
  // although the rejection is its newest row.
  const Esperado esperados[] = {
      {1, "", "", "", "", "", "", "", "0", "0", "", "-", " - ", ""},
      {2, "1", "0001", "0", "(CH) 10", "Boleto", "", "", "0", "0", "12345678000190", "9876-1", "341 - ", "J"},
      {3, "1", "0001", "DIVERSAS", "DIVERSOS", "TED", "ULTIMO", "APROVADOR", "2", "1", "", "4444-", " - ", "F"},
      {4, "DIVERSOS", "0002", "55", "DIVERSOS", "DIVERSAS", "", "BETA", "0", "2", "", "-", " - ", ""},
  };
  for (const Esperado& e : esperados) {
    // The loop above left the cursor past the last row. A failed search must end the test, or the
    // fields of some other row would be compared with this case.
    ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), e.seq));
    const auto v = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
    EXPECT_EQ(v("Codigo_Banco_Pagamento"), QLatin1String(e.banco)) << e.seq;
    EXPECT_EQ(v("Codigo_Agencia_Pagamento"), QLatin1String(e.agencia)) << e.seq;
    EXPECT_EQ(v("Numero_Conta_Pagamento"), QLatin1String(e.conta)) << e.seq;
    EXPECT_EQ(v("Documento_Pagamento"), QLatin1String(e.documento)) << e.seq;
    EXPECT_EQ(v("DESCRICAO_MODALIDADE_PAGAMENTO"), QLatin1String(e.modalidade)) << e.seq;
    EXPECT_EQ(v("USUARIO_VISTO"), QLatin1String(e.usuarioVisto)) << e.seq;
    EXPECT_EQ(v("USUARIO_APROVACAO"), QLatin1String(e.usuarioAprovacao)) << e.seq;
    EXPECT_EQ(v("EXISTE_VISTO"), QLatin1String(e.visto)) << e.seq;
    EXPECT_EQ(v("EXISTE_APROVACAO"), QLatin1String(e.aprovacao)) << e.seq;
    EXPECT_EQ(v("CGC_FAVORECIDO"), QLatin1String(e.cgcFavorecido)) << e.seq;
    EXPECT_EQ(v("CONTA_CORRENTE_FAV"), QLatin1String(e.contaFavorecido)) << e.seq;
    EXPECT_EQ(v("BANCO_FAV"), QLatin1String(e.bancoFavorecido)) << e.seq;
    EXPECT_EQ(v("TIPO_PESSOA_FAVORECIDO_CCE"), QLatin1String(e.tipoPessoa)) << e.seq;
  }
}

// Drives the search through the form's controls and handlers as a user would. The titles are made
// distinguishable first: 1 and 3 are numbered "AB-1" and "AB-3", 2 and 4 keep "T2" and "T4", and
// only 4 is worth 300.
TEST_F(Lista, PesquisaPorCampoEOperador) {
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET NUMERO_TITULO = 'AB-' || SEQUENCIAL_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN (1, 3)");
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET VALOR = 300 WHERE SEQUENCIAL_TITULO_PAGAR = 4");
  struct Caso {
    int campo;
    const char* operador;
    const char* valor;
    L esperado;
  };
  // campo is the row in the field box. Text is matched without regard to the case typed: "ab"
  // finds "AB-1" and "AB-3", and "dup" finds species DUP.
  const Caso casos[] = {
      {0, "Iniciado", "ab", {1, 3}},         {0, "Contendo", "-3", {3}},  {0, "Finalizado", "2", {2}}, {0, "=", "T4", {4}},
      {1, "=", "2", {2}},                    {1, ">=", "3", {3, 4}},      {1, "<>", "1", {2, 3, 4}}, {9, ">", "150", {4}},
      {9, "<=", "100", {1, 2, 3}},           {2, "=", "dup", {1, 2, 3, 4}},
      {10, "=", "10", {1, 2, 3, 4}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.campo) + c.operador + c.valor);
    lista->ComboBox1->setItemIndex(c.campo);
    // Setting the index from code is followed by the handler itself, because the operators on
    // offer depend on the field. It has to run before the operator is looked up on the next line.
    lista->ComboBox1Change(lista->ComboBox1);
    // The operator is found by its text, as its position varies with the field: "=" comes first
    // for field 7 but "Contendo" comes first for field 0.
    lista->ComboBox2->setItemIndex(int(lista->ComboBox2->Items().indexOf(QString::fromUtf8(c.operador))));
    lista->Word_Search->setText(QString::fromUtf8(c.valor));
    lista->B_PesquisaClick(lista->B_Pesquisa);
    EXPECT_EQ(chaves(), c.esperado);
  }
  // "Iniciado" with ab binds "AB%" and writes LIKE into the block's lines only.
  lista->ComboBox1->setItemIndex(0);
  lista->ComboBox1Change(lista->ComboBox1);
  lista->ComboBox2->setItemIndex(1);
  lista->Word_Search->setText(QStringLiteral("ab"));
  lista->B_PesquisaClick(lista->B_Pesquisa);
  EXPECT_EQ(lista->Q_TituloPagar.paramByName(QStringLiteral("NUMERO_TITULO")).asString(), QStringLiteral("AB%"));
  const QString sql = lista->Q_TituloPagar.sql().text();
  // The condition on the number stands in three places of the statement, and each must get the new
  // operator. One left at "=" would compare with the literal text "AB%" and lose titles, which is
  // why the next check wants none.
  EXPECT_EQ(sql.count(QStringLiteral("T.NUMERO_TITULO LIKE :NUMERO_TITULO")), 3);
  EXPECT_FALSE(sql.contains(QStringLiteral("T.NUMERO_TITULO = :NUMERO_TITULO")));
}

// Field 7 is a date, so it offers comparisons and none of the text operators. The typed text has
// to convert to a date before the search can run.
TEST_F(Lista, PesquisaOfereceSoOperadoresDoCampoEConverteOValor) {
  EXPECT_EQ(operadoresDoCampo(7), (QStringList{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                                               QStringLiteral(">="), QStringLiteral("<>")}));
  EXPECT_EQ(operadoresDoCampo(0).first(), QStringLiteral("Contendo"));
  lista->ComboBox1->setItemIndex(7);
  lista->ComboBox1Change(lista->ComboBox1);
  lista->Word_Search->setText(QStringLiteral("31/02/x"));
  // Text that is no date must raise an error instead of searching with an empty or partial value.
  EXPECT_THROW(lista->B_PesquisaClick(lista->B_Pesquisa), zorda::data::DataError);
  // The operator stays as the field's change handler left it. The date ten days ahead finds 1 and
  // 3, the two titles due later.
  lista->Word_Search->setText(hoje.addDays(10).toString(QStringLiteral("dd/MM/yyyy")));
  lista->B_PesquisaClick(lista->B_Pesquisa);
  EXPECT_EQ(chaves(), (L{1, 3}));
}

// The report takes its rows and its situation headings from the list as last searched. Title 2 is
// left out through the overdue box, and the report must show neither its number nor the word
// "Vencidos".
TEST_F(Lista, ListagemComOsTitulosListadosETotais) {
  lista->CheckBox3->setChecked(false);
  lista->B_PesquisaClick(lista->B_Pesquisa);  // open and settled: 1, 3, 4
  ASSERT_EQ(chaves(), (L{1, 3, 4}));
  zorda::printing::ScriptedPrintDialogs dialogs;
  // The handler looks at which control called it. Called for the filter button it must open no
  // preview, so it can share an event with other controls.
  lista->B_PrintClick(lista->B_Filtro);  // only through the print button
  EXPECT_TRUE(dialogs.reportPreviews.isEmpty());
  lista->B_PrintClick(lista->B_Print);
  ASSERT_EQ(dialogs.reportPreviews.size(), 1);
  const zorda::printing::ReportPages& paginas = *dialogs.reportPreviews.first();
  ASSERT_EQ(paginas.pages.size(), qsizetype(1));
  const QStringList textos = paginas.pages.front().texts();
  // "300,00" is the total of the three listed titles at 100 each. A text counts as found when it
  // equals a printed piece or is contained in one, since labels such as "Empresa: " may be printed
  // together with their value.
  for (const char* t : {"Listagem de Títulos a Pagar", "Abertos", "Liquidados", "Empresa: ", "Vr. Original", "Vr.Pago", "T1", "T3", "T4",
                        "Fornecedor Ativo", "Total", "300,00", "ZORDA - Sistemas Corporativos", "Emissão:", "Usuário: ZORDA"})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t)) || textos.filter(QString::fromUtf8(t)).size() > 0) << t;
  EXPECT_FALSE(textos.contains(QStringLiteral("Vencidos")));
  EXPECT_FALSE(textos.contains(QStringLiteral("T2")));
}

// The summary adds the rows' own decimals and rounds once: a dollar title of 100,50 at 4,9899 is
// updated to 501,48495, which its row and the total both show as 501,48 (taken to four places first,
// 501,4850, the total showed 501,49).
TEST_F(Lista, TotalDaListagemArredondaUmaVez) {
  exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (2, 'Dolar', 'US$', ',0.00')");
  exec("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE), 4.9899)");
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET CODIGO_INDICE = 2, VALOR = 100.50 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
  // Only the open box stays ticked, which leaves title 1 alone. The total then has a single figure
  // to add and must print the same as its row.
  lista->CheckBox2->setChecked(false);
  lista->CheckBox3->setChecked(false);
  lista->B_PesquisaClick(lista->B_Pesquisa);
  ASSERT_EQ(chaves(), (L{1}));
  // Seventeen significant digits tell any two doubles apart, so this requires the row to carry the
  // unrounded 501.48495. With a value already rounded by the query, the test would not reach the
  // rounding in the report.
  ASSERT_EQ(QString::number(lista->Q_TituloPagar.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).asFloat(), 'g', 17),
            QString::number(501.48495, 'g', 17));
  zorda::printing::ScriptedPrintDialogs dialogs;
  lista->B_PrintClick(lista->B_Print);
  ASSERT_EQ(dialogs.reportPreviews.size(), 1);
  const QStringList textos = dialogs.reportPreviews.first()->pages.front().texts();
  // Exactly two: once in the title's row and once in the total.
  EXPECT_EQ(textos.count(QStringLiteral("501,48")), 2) << textos.join(u'|').toStdString();
  EXPECT_FALSE(textos.contains(QStringLiteral("501,49")));
}

// The arguments are a flag, the settlement date, the due date and today, which is fixed so the
// result does not depend on the day of the run. The flag gives white even to an overdue title.
// Otherwise an unsettled title is red when overdue and blue when due today, and a settled one gets
// an invalid colour, meaning none of its own.
TEST_F(Lista, CorDoTitulo) {
  const QDate h(2024, 3, 8);
  EXPECT_EQ(corTitulo(true, {}, h.addDays(-1), h), QColor(Qt::white));
  EXPECT_EQ(corTitulo(false, {}, h.addDays(-1), h), QColor(Qt::red));
  EXPECT_EQ(corTitulo(false, {}, h, h), QColor(Qt::blue));
  EXPECT_FALSE(corTitulo(false, h, h.addDays(-1), h).isValid());
}

// Fixture for titles being inserted or changed. No title is stored, so opening by key 1 yields an
// empty list that is open and ready for an insert.
class NovoTitulo : public PayablesTest {
 protected:
  void SetUp() override {
    PayablesTest::SetUp();
    criaLista();
    abre(0, 1);
  }
};

TEST_F(NovoTitulo, ValoresIniciais) {
  // Gives company 1 a default collecting company other than itself. The 2 expected below can then
  // come only from this parameter, not from a copy of the title's company.
  exec("UPDATE ZORDA_FIN.PARAMETROS SET CODIGO_EMPRESA_LOCAL_TIT_PAGAR = 2 WHERE CODIGO_EMPRESA = 1");
  zorda::data::Query& q = lista->Q_TituloPagar;
  // The defaults are filled in by the insert itself, before anything is typed or posted. That
  // includes the key, drawn from a sequence that starts at 100001 here.
  q.insert();
  auto v = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
  EXPECT_EQ(v("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("100001"));
  EXPECT_EQ(v("CODIGO_EMPRESA"), QStringLiteral("1"));  // the list's company row is "<Todas>": the connection's
  EXPECT_EQ(v("RAZAO_SOCIAL_EMPRESA"), QStringLiteral("Frigorifico Um"));
  EXPECT_EQ(v("CODIGO_EMPRESA_LOCAL"), QStringLiteral("2"));
  EXPECT_EQ(v("RAZAO_SOCIAL_LOCAL"), QStringLiteral("Filial Dois"));
  EXPECT_EQ(v("ORIGEM"), QStringLiteral("D"));
  EXPECT_EQ(v("MODALIDADE_PAGAMENTO"), QStringLiteral("00"));
  EXPECT_EQ(v("CODIGO_ESPECIE"), QStringLiteral("DUP"));
  EXPECT_EQ(v("DESCRICAO_ESPECIE_TITULO"), QStringLiteral("Duplicata"));
  EXPECT_EQ(v("CODIGO_INDICE"), QStringLiteral("1"));
  EXPECT_EQ(v("DESCRICAO_INDICE"), QStringLiteral("Real"));
  EXPECT_EQ(v("TIPO_DESCONTO"), QStringLiteral("P"));
  EXPECT_EQ(v("DESC_TIPO_DESCONTO"), QStringLiteral("%"));
  EXPECT_EQ(v("VALOR"), QStringLiteral("0"));
  // The issue date is today at midnight, without the time of day.
  EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime(), QDateTime(hoje, QTime(0, 0)));
  q.cancel();
}

// DUP is preferred when permitted, then TIT, then whatever species is left. With 1 and 3 permitted
// the result is TIT, with 3 alone NF, and with none the field stays empty.
TEST_F(NovoTitulo, EspeciePreferidaDoUsuario) {
  struct Caso {
    const char* permitidas;
    const char* codigo;
  };
  const Caso casos[] = {{"1,2,3", "DUP"}, {"1,3", "TIT"}, {"3", "NF"}, {"", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.permitidas);
    exec("DELETE FROM ZORDA_FIN.ESPECIE_TITULO_USUARIO");
    // Empty parts are skipped so that the last case inserts no permission. USER is the database
    // session's own user, the one the permission is looked up for.
    for (const QString& e : QString::fromLatin1(c.permitidas).split(u',', Qt::SkipEmptyParts))
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_TITULO_USUARIO (SEQUENCIAL_ESPECIE_TITULO, USUARIO) VALUES (%1, USER)").arg(e));
    lista->Q_TituloPagar.insert();
    EXPECT_EQ(lista->Q_TituloPagar.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString(), QLatin1String(c.codigo));
    lista->Q_TituloPagar.cancel();
  }
}

TEST_F(NovoTitulo, AbertoDaNotaDeEntradaTomaOsValoresDaNota) {
  NotaFixa nota(&dm->Database1);
  // The callback hands out a pointer to a local object. It is needed only while the insert fills
  // the defaults and is removed straight after, so nothing can call it once nota is gone.
  setNotaEntradaEmUso(&app, [&nota] { return &nota; });
  zorda::data::Query& q = lista->Q_TituloPagar;
  q.insert();
  setNotaEntradaEmUso(&app, {});
  auto v = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
  EXPECT_EQ(v("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("9001"));
  // Company 2 comes from the invoice and replaces the connection's company 1; likewise the origin
  // is "M" instead of the "D" a title typed by hand gets.
  EXPECT_EQ(v("CODIGO_EMPRESA"), QStringLiteral("2"));
  EXPECT_EQ(v("CODIGO_FORNECEDOR"), QStringLiteral("10"));
  EXPECT_EQ(v("ORIGEM"), QStringLiteral("M"));
  EXPECT_EQ(v("VALOR"), QStringLiteral("1234,5"));
  EXPECT_EQ(v("NUMERO_TITULO"), QStringLiteral("4567"));
  EXPECT_EQ(v("NUMERO_TITULO_BANCO"), QStringLiteral("4567"));
  EXPECT_EQ(v("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("1"));  // no category, no company default: by the invoice's species
  EXPECT_EQ(v("RAZAO_SOCIAL_FORNECEDOR"), QStringLiteral("Fornecedor Ativo"));
  q.cancel();
}

// Each case starts from a title that would be stored, spoils one thing and expects the message of
// that one check. The contract belongs to supplier 11, so a title of another supplier cannot use
// it.
TEST_F(NovoTitulo, ChecagensAntesDeGravar) {
  exec("INSERT INTO ZORDA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, TIPO) VALUES (1, 'FO')");
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR) VALUES (7, 1, 11)");
  struct Caso {
    // prepara makes the change that should be refused; tipo and mensagem are the dialog the
    // refusal must show.
    const char* nome;
    std::function<void(zorda::data::Query&)> prepara;
    TMsgDlgType tipo;
    const char* mensagem;
  };
  auto campo = [](zorda::data::Query& q, const char* c, const QVariant& v) { q.fieldByName(QString::fromLatin1(c)).setValue(v); };
  const Caso casos[] = {
      {"sem fornecedor", [&](auto& q) { campo(q, "RAZAO_SOCIAL_FORNECEDOR", QVariant()); }, TMsgDlgType::mtError,
       "Fornecedor inexistente ou inativo!"},
      {"fornecedor inativo", [&](auto& q) { campo(q, "CODIGO_FORNECEDOR", 11); }, TMsgDlgType::mtError, "ATENÇÃO: Este fornecedor está inativo !"},
      {"entidade inativa", [&](auto& q) { campo(q, "CODIGO_FORNECEDOR", 12); }, TMsgDlgType::mtError,
       "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"contrato ausente", [&](auto& q) { campo(q, "ORIGEM", QStringLiteral("T")); }, TMsgDlgType::mtWarning, "É necessário informar o contrato !"},
      {"contrato de outro", [&](auto& q) {
         campo(q, "ORIGEM", QStringLiteral("T"));
         campo(q, "ID_CONTRATO", 7);
       },
       TMsgDlgType::mtWarning, "Este contrato não pertence a este fornecedor !"},
      {"desconto sem data", [&](auto& q) { campo(q, "DESCONTO", 5); }, TMsgDlgType::mtError,
       "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!"},
      {"especie NF", [&](auto& q) { campo(q, "CODIGO_ESPECIE", QStringLiteral("NF")); }, TMsgDlgType::mtError,
       "Espécie de título não permitida para o usuário! Por favor, verifique!"},
      {"sem especie", [&](auto& q) { campo(q, "CODIGO_ESPECIE", QString()); }, TMsgDlgType::mtError,
       "Espécie de título não permitida para o usuário! Por favor, verifique!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ScriptedMessages msgs;
    // The expectation has to be in place before the post, which opens the dialog while it runs.
    msgs.expectMessage(c.tipo, QString::fromUtf8(c.mensagem));
    zorda::data::Query& q = novoTitulo();
    c.prepara(q);
    // The refusal is shown to the user first and then ends the post with EAbort. The record must
    // stay in insert state, so what was typed can be corrected and posted again.
    EXPECT_THROW(q.post(), EAbort);
    EXPECT_EQ(q.state(), zorda::data::DataSetState::Insert);
    EXPECT_EQ(msgs.verify(), QString());
    q.cancel();
  }
}

TEST_F(NovoTitulo, VencimentoFuturoLimitadoSoComLinhasDeCusto) {
  exec("UPDATE ZORDA_FIN.PARAMETROS SET DIAS_VENCIMENTO_FUTURO_PAGAR = 10 WHERE CODIGO_EMPRESA = 1");
  zorda::data::Query& q = novoTitulo();  // due in 30 days, no cost rows: stored
  q.post();
  // Drops the posted title, which was only held in the query's pending updates. Its number is not
  // given back, so the next new title is 100002.
  q.cancelUpdates();
  exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (5, 'Fretes')");
  // The cost row is stored for 100002 before that title exists, as the check counts the rows in
  // the table by the title's number. The limit then applies: due in 30 days against 10 allowed.
  exec("INSERT INTO ZORDA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, VALOR) VALUES (1, 100002, 5, 250)");
  zorda::data::Query& r = novoTitulo();
  // If the sequence gave another number, the cost row would belong to no title and the missing
  // refusal would be misleading.
  ASSERT_EQ(r.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger(), 100002);
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Data vencimento maior que 10 dias!"));
  EXPECT_THROW(r.post(), EAbort);
  EXPECT_EQ(msgs.verify(), QString());
  r.cancel();
}

// With a window of 5 days the limit itself is allowed: an issue date 6 days back is refused and
// one 5 days back is stored. One message is scripted, so the second post must pass without any.
TEST_F(NovoTitulo, JanelaDeEmissaoDeTituloAvulso) {
  exec("INSERT INTO ZORDA_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) VALUES ('p$dias_emissao_titulo_avulso', 5)");
  zorda::data::Query& q = novoTitulo();
  q.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(QDateTime(hoje.addDays(-6), QTime(0, 0)));
  ScriptedMessages msgs;
  msgs.expectMessage(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") +
                     hoje.addDays(-5).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" e ") +
                     hoje.toString(QStringLiteral("dd/MM/yyyy")));
  EXPECT_THROW(q.post(), EAbort);
  q.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(QDateTime(hoje.addDays(-5), QTime(0, 0)));
  q.post();
  EXPECT_EQ(msgs.verify(), QString());
  // Once the title has been posted, its issue date can no longer be edited.
  EXPECT_FALSE(lista->editor()->DBDateEdit1->isEnabled());
  q.cancelUpdates();
}

TEST_F(NovoTitulo, GravadoComOsPadroesEAsRegrasDeNulos) {
  exec("INSERT INTO ZORDA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO, ATUALIZA_TITULO)"
       " VALUES (1, 'N', 'A', 'A', 1)");
  // The occurrence is recorded for number 100001, which the title inserted below will receive, so
  // it is already there when the title is stored.
  exec("INSERT INTO ZORDA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR, COMPLEMENTO_NUMERICO)"
       " VALUES (1, 100001, 1, 12.5)");
  zorda::data::Query& q = novoTitulo();
  // A cleared fine is stored as 0, not as null.
  q.fieldByName(QStringLiteral("MULTA")).setValue(QVariant());
  q.fieldByName(QStringLiteral("ABATIMENTO")).setValue(99);  // typed: replaced by the occurrences' rebate
  // The time of day must be dropped on the way to the table: 15:30 typed, 00:00 stored.
  q.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(QDateTime(hoje, QTime(15, 30)));
  lista->editor()->Grava();
  // Reads the stored row as one joined text, so a null would show as nothing between two bars. The
  // bank's number comes out as "." and the rebate as 12.5, not the 99 typed.
  EXPECT_EQ(committed("SELECT NUMERO_TITULO || '|' || MULTA || '|' || ABATIMENTO || '|' || NUMERO_TITULO_BANCO || '|' || ORIGEM || '|'"
                      " || TO_CHAR(DATA_EMISSAO, 'HH24:MI') || '|' || CODIGO_EMPRESA_LOCAL FROM ZORDA_FIN.TITULO_PAGAR"
                      " WHERE SEQUENCIAL_TITULO_PAGAR = 100001"),
            QStringLiteral("NF-77|0|12.5|.|D|00:00|1"));
}

// The occurrences' rebates are the decimal sum of their figures: 1000.10, 0.57 and 1.13 make 1001.8.
TEST_F(NovoTitulo, OAbatimentoDasOcorrenciasEhASomaDosDecimais) {
  exec("INSERT INTO ZORDA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO, ATUALIZA_TITULO)"
       " VALUES (1, 'N', 'A', 'A', 1)");
  int id = 0;
  // The figures are kept as text and written into the statement digit by digit, so none of them
  // passes through a binary double before the sum under test.
  for (const char* v : {"1000.10", "0.57", "1.13"})
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR,"
                        " COMPLEMENTO_NUMERICO) VALUES (%1, 100001, 1, %2)")
             .arg(++id)
             .arg(QLatin1String(v)));
  zorda::data::Query& q = novoTitulo();
  q.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(QDateTime(hoje, QTime(15, 30)));
  lista->editor()->Grava();
  // The title the editor shows and the stored row.
  EXPECT_EQ(ora::Exact::fromNumber(q.fieldByName(QStringLiteral("ABATIMENTO")).asFloat()).toString(), QStringLiteral("1001.8"));
  EXPECT_EQ(committed("SELECT '' || ABATIMENTO FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 100001"), QStringLiteral("1001.8"));
}

// A store and entering edit only take origin items away: what the editor's show disabled stays so.
TEST_F(PayablesTest, GravarEEditarSoTiramItensDaOrigem) {
  // The setting is written before the list is created, and form and list are built anew for each
  // value, so each round starts from its own origin items.
  for (const int academico : {0, 1}) {
    SCOPED_TRACE(academico);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_ACADEMICO = %1").arg(academico));
    criaLista();
    abre(0, 1);
    TF_Titulo_Pagar_Detalhe* e = lista->editor();
    TDBRadioGroup* rg = e->RG_Origem;
    for (int i = 0; i < rg->Items().size(); ++i)
      rg->setItemEnabled(i, i != e->itemFolhaPagamento());  // as the show leaves a title being inserted
    zorda::data::Query& q = novoTitulo();
    // Run after the post and again after entering edit. The two items disabled at the start must
    // still be disabled, and item 3, which no rule concerns, must still be enabled.
    auto confere = [&](const char* momento) {
      SCOPED_TRACE(momento);
      EXPECT_FALSE(rg->ItemEnabled(e->itemConversao()));
      EXPECT_FALSE(rg->ItemEnabled(e->itemFolhaPagamento()));
      EXPECT_TRUE(rg->ItemEnabled(3));
      EXPECT_EQ(rg->ItemEnabled(5), academico == 1);  // "Acadêmico" stays; without it the fifth item is "Conversão"
    };
    q.post();
    confere("gravado");
    q.edit();
    confere("em edicao");
    q.cancel();
    q.cancelUpdates();
    // The global pointer is cleared before the form is freed and the fixture's own right after, so
    // neither is left pointing to a freed form when the next round creates one.
    F_Titulo_Pagar = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

// While the title is approved its payee can be neither replaced nor cleared; the loop tries both.
TEST_F(NovoTitulo, FavorecidoDeTituloAprovadoNaoMuda) {
  titulo(20, {QStringLiteral("SITUACAO_APROVACAO='A'"), QStringLiteral("CODIGO_FAVORECIDO=12")});
  abre(0, 20);
  zorda::data::Query& q = lista->Q_TituloPagar;
  for (const QVariant& novo : {QVariant(10), QVariant()}) {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário"
                                                            " desfaça o processo de aprovação!"));
    q.edit();
    q.fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).setValue(novo);
    EXPECT_THROW(q.post(), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
    // Restores payee 12, so the second attempt is again a change from the stored value.
    q.cancel();
  }
  // The status changes in the table while the query stays open and is not read again. The post is
  // now accepted, so the check must go by the stored status and not by what was read at opening.
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'V' WHERE SEQUENCIAL_TITULO_PAGAR = 20");
  q.edit();
  q.fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).setValue(QVariant());
  q.post();
  // A title without a payee must not keep an account of one.
  EXPECT_TRUE(q.fieldByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE")).isNull());
  q.cancelUpdates();
}

// Two rules decide. A title of origin M or O is refused when the list was opened with v_origem
// "T", though M may go with "O". An approval, visa or rejection blocks the deletion only while
// approval of payments is switched on: the same "A" is refused at 1 and deleted at 0.
TEST_F(NovoTitulo, RegrasDeExclusao) {
  struct Caso {
    const char* origem;
    const char* vOrigem;
    int aprovacaoPagamento;
    const char* aprovacao;
    const char* mensagem;  // nullptr: deleted
  };
  const Caso casos[] = {
      {"M", "T", 0, nullptr, "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!"},
      {"O", "T", 0, nullptr, "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!"},
      {"M", "O", 0, nullptr, nullptr},
      {"D", "T", 1, "A", "Atenção! Não é permitido excluir um título já aprovado!"},
      {"D", "T", 1, "V", "Atenção! Não é permitido excluir um título já vistado!"},
      {"D", "T", 1, "R", "Atenção! Não é permitido excluir um título reprovado!"},
      {"D", "T", 0, "A", nullptr},
      {"P", "T", 1, nullptr, nullptr},
  };
  int seq = 30;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.origem) + c.vOrigem + std::to_string(c.aprovacaoPagamento) + (c.aprovacao ? c.aprovacao : "-"));
    // A new number for each case, since a refused deletion leaves its title in the table.
    ++seq;
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET APROVACAO_PAGAMENTO = %1").arg(c.aprovacaoPagamento));
    titulo(seq, {QStringLiteral("ORIGEM='%1'").arg(QLatin1String(c.origem))});
    if (c.aprovacao)
      aprovacao(seq, c.aprovacao);
    abre(0, seq);
    lista->v_origem = QLatin1String(c.vOrigem);
    ScriptedMessages msgs;
    // The question comes first even when the deletion is then refused, so it is scripted in both
    // outcomes and before the refusal's message.
    msgs.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    if (c.mensagem)
      msgs.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8(c.mensagem));
    if (c.mensagem) {
      EXPECT_THROW(lista->B_ExcluiClick(lista->B_Exclui), EAbort);
    } else {
      lista->B_ExcluiClick(lista->B_Exclui);
    }
    EXPECT_EQ(msgs.verify(), QString());
    // Counts the stored rows after the click alone: a permitted deletion must already have reached
    // the table, and a refused one must have left the row there.
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1").arg(seq)),
              c.mensagem ? QStringLiteral("1") : QStringLiteral("0"));
  }
}

// An approved title opens for viewing only, unless the company's parameter allows changing it; a
// title not approved opens for editing even with the parameter at 0.
TEST_F(NovoTitulo, AlteraEditaOuSoMostra) {
  struct Caso {
    bool aprovado;
    int alteraTituloPagar;
    bool edita;
  };
  const Caso casos[] = {{false, 0, true}, {true, 0, false}, {true, 1, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.aprovado) + std::to_string(c.alteraTituloPagar));
    // The approvals go as well as the titles, because title 1 is stored again for each case and
    // would otherwise take over the approval of the previous one.
    exec("DELETE FROM ZORDA_FIN.TITULO_PAGAR_APROVACAO");
    exec(QStringLiteral("UPDATE ZORDA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = %1").arg(c.alteraTituloPagar));
    exec("DELETE FROM ZORDA_FIN.TITULO_PAGAR");
    titulo(1);
    if (c.aprovado)
      aprovacao(1, "A");
    abre(0, 1);
    ScriptedMessages msgs;
    bool ativa = false;
    // The function runs in place of the user while the editor is shown. It notes whether editing
    // is active and then closes the form with cancel, without which the click would not return.
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& f) {
      // The cast is unchecked and relies on the class name given to expectModal.
      auto& e = static_cast<TF_Titulo_Pagar_Detalhe&>(f);
      ativa = e.AtivaOuDesativa;
      e.setModalResult(mrCancel);
    });
    lista->B_AlteraClick(lista->B_Altera);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(ativa, c.edita);
    lista->Q_TituloPagar.cancelUpdates();
  }
  // A double click on the grid opens the title as the button does.
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [](TForm& f) { f.setModalResult(mrCancel); });
  // Calls the grid's event directly, so what is checked is that it is connected and opens the
  // editor, not how the mouse is handled.
  lista->DBGrid1->OnDblClick(lista->DBGrid1);
  EXPECT_EQ(msgs.verify(), QString());
  lista->Q_TituloPagar.cancelUpdates();
}

int main(int argc, char** argv) {
  // The forms are widgets, and Qt needs its application object before the first widget is created.
  // It lives until main returns, so it outlasts the tests.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
