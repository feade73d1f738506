// The settlement screen of receivable titles: the amounts proposed for a work row, the work table kept
// per session, the open-title searches and the direct settlement that writes a receipt and leaves the
// title no longer open.
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_Conversao.h"
#include "finance/receivables/U_RRelatorioNotaPromissoria.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "platform/engine/exact.h"
#include "platform/printing/extenso.h"
#include "platform/printing/printdialogs.h"
#include "finance/receivables/LeitorCheque.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/librarytest.h"
#include "platform/data/connectionregistry.h"
#include "platform/engine/engine.h"
#include "platform/ui/scripted.h"
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"

#include <QApplication>
#include <QElapsedTimer>

#include <functional>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

using namespace zorda::finance::receivables;
using namespace zorda::ui;

// One case of the amounts: the title as the open-titles list gives it, the switches, the base date.
TEST(ValoresTrabalho, TabelaDeCasos) {
  const QDate vencDesconto(2027, 1, 10);
  TituloAberto t;
  t.valorAberto = 1000;
  t.valorAtualizado = 1012.5;
  t.valorMulta = 20;
  t.valorMora = 1.5;
  t.dataDesconto = vencDesconto;
  t.desconto = 2;  // 2 %
  t.abatimento = 30;
  struct Caso {
    const char* nome;
    int atraso;
    ParametrosRecebimento p;
    QDate base;
    ValoresTrabalho esperado;
  };
  auto par = [](int a1m, int a1j, int a2m, int a2j, int d1d, int d1a, int d2d, int d2a) {
    ParametrosRecebimento p;
    p.acrescimo1Multa = a1m;
    p.acrescimo1Mora = a1j;
    p.acrescimo2Multa = a2m;
    p.acrescimo2Mora = a2j;
    p.desconto1DescontoAte = d1d;
    p.desconto1Abatimento = d1a;
    p.desconto2DescontoAte = d2d;
    p.desconto2Abatimento = d2a;
    return p;
  };
  const std::vector<Caso> casos = {
      {"no day late: no addition even with the fine", 0, par(1, 1, 1, 1, 0, 0, 0, 0), vencDesconto, {1000, 1012.5, 0, 0, 0, 0}},
      {"a day late: fine and interest where switched", 1, par(1, 1, 0, 0, 0, 0, 0, 0), vencDesconto, {1000, 1012.5, 21.5, 0, 0, 0}},
      {"fine in 1, interest in 2", 1, par(1, 0, 0, 1, 0, 0, 0, 0), vencDesconto, {1000, 1012.5, 20, 1.5, 0, 0}},
      {"base date before the discount date", 0, par(0, 0, 0, 0, 1, 0, 0, 0), vencDesconto.addDays(-1), {1000, 1012.5, 0, 0, 20, 0}},
      {"base date on the discount date", 0, par(0, 0, 0, 0, 0, 0, 1, 0), vencDesconto, {1000, 1012.5, 0, 0, 0, 20}},
      {"base date after it: only the abatement", 0, par(0, 0, 0, 0, 1, 1, 0, 0), vencDesconto.addDays(1), {1000, 1012.5, 0, 0, 30, 0}},
      {"discount and abatement together", 0, par(0, 0, 0, 0, 1, 1, 0, 1), vencDesconto, {1000, 1012.5, 0, 0, 50, 30}},
  };
  for (const Caso& c : casos) {
    TituloAberto x = t;
    x.diasAtraso = c.atraso;
    const ValoresTrabalho v = valoresTrabalho(x, c.p, c.base);
    EXPECT_DOUBLE_EQ(v.bruto, c.esperado.bruto) << c.nome;
    EXPECT_DOUBLE_EQ(v.liquido, c.esperado.liquido) << c.nome;  // never recomputed from the additions
    EXPECT_DOUBLE_EQ(v.acrescimo1, c.esperado.acrescimo1) << c.nome;
    EXPECT_DOUBLE_EQ(v.acrescimo2, c.esperado.acrescimo2) << c.nome;
    EXPECT_DOUBLE_EQ(v.desconto1, c.esperado.desconto1) << c.nome;
    EXPECT_DOUBLE_EQ(v.desconto2, c.esperado.desconto2) << c.nome;
  }
  // No discount date: no percentage discount.
  TituloAberto sem = t;
  sem.dataDesconto = QDate();
  EXPECT_DOUBLE_EQ(valoresTrabalho(sem, par(0, 0, 0, 0, 1, 0, 0, 0), QDate(2000, 1, 1)).desconto1, 0);
}

class Recebimento : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    for (const char* sql : {
             "INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL) VALUES (55, 1)",
             "INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'Real', 'R$')",
             "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (1, 'Frigorifico Um', 1)",
             "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (2, 'Filial Dois', 1)",
             "INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (901, 'Juros recebidos', 3101, 1)",
             "INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, REC_ACRESCIMO1, REC_ACRESCIMO1_MULTA, REC_ACRESCIMO1_MORA) VALUES (1, 901, 1, 1)",
             "INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'DUP', 'Duplicata')",
             "INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (7, 'Boleto', 'CO')",
             "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (50, 10, 'Cliente', 1)",
             "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (10, 'Cliente Abc', 50)",
             "INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (1, 'Dinheiro', 'D', 1)",
             "INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (2, 'Banco', 'B', 1)",
             "INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (3, 'Permuta', 'X', 1)",
             "INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (4, 'Pagar', 'D', 0)",
             "INSERT INTO ZORDA_FIN.TIPO_BAIXA_ESPECIE_COBRANCA (CODIGO_TIPO_BAIXA, ID_ESPECIE_COBRANCA) VALUES (2, 7)",
             "INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'Bradesco')",
             "INSERT INTO ZORDA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME) VALUES (1, 237, '1234', 'Centro')",
             "INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME, CODIGO_EMPRESA)"
             " VALUES (71, 1, '7100', 'Bradesco Cobranca', 1)",
             "INSERT INTO ZORDA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO) VALUES (5, 'Recebimento', 'DEP')",
             "UPDATE ZORDA_FIN.TIPO_BAIXA SET SEQUENCIAL_CONTA_CORRENTE = 71, CODIGO_HISTORICO_BANCARIO = 5 WHERE CODIGO_TIPO_BAIXA = 2",
         })
      host.execute(QString::fromUtf8(sql));
    // 1 open, due in the future; 2 a day late with fine 2 % and interest 0.5 a day; 3 settled;
    // 4 of company and local 2 (not listed: the local is 1); 5 of the boleto species the bank type refuses.
    titulo(1, "DATE '2027-03-10'", "NULL", 1, "NULL");
    titulo(2, "TRUNC(SYSDATE) - 1", "NULL", 1, "NULL", 2, 0.5);
    titulo(3, "DATE '2027-03-10'", "TRUNC(SYSDATE) - 3", 1, "NULL");
    titulo(4, "DATE '2027-03-10'", "NULL", 2, "NULL");
    titulo(5, "DATE '2027-03-10'", "NULL", 1, "7");
  }
  void TearDown() override {
    if (tela) {
      F_Recebimento_Titulo = nullptr;
      tela->Free();
    }
    LibraryTest::TearDown();
  }
  void titulo(int k, const char* venc, const char* baixa, int empresa, const char* especieCobranca, double multa = 0, double mora = 0) {
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
                                " SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, NUMERO_TITULO_BANCO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO,"
                                " DATA_BAIXA, VALOR, ORIGEM, CODIGO_INDICE, MULTA, MORA_DIARIA, ID_ESPECIE_COBRANCA)"
                                " VALUES (%1, %2, %2, 1, 'R%1', 'NN%1', 10, TRUNC(SYSDATE) - 30, %3, %4, 100, 'D', 1, %5, %6, %7)")
                     .arg(k)
                     .arg(empresa)
                     .arg(QLatin1String(venc), QLatin1String(baixa))
                     .arg(multa)
                     .arg(mora)
                     .arg(QLatin1String(especieCobranca)));
  }
  // The settled state the database keeps on a title: date (days before today), amount received, user
  // ("U" for the connected one), settlement type; "-" for each empty column.
  QString estadoBaixa(int k) {
    return committed(QStringLiteral("SELECT NVL(TO_CHAR(TRUNC(SYSDATE) - TRUNC(DATA_BAIXA)), '-') || '|' || NVL(TO_CHAR(VALOR_RECEBIDO), '-')"
                                    " || '|' || NVL(DECODE(USUARIO_BAIXA, USER, 'U', USUARIO_BAIXA), '-') || '|'"
                                    " || NVL(TO_CHAR(CODIGO_TIPO_BAIXA), '-') FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                         .arg(k));
  }
  TF_Recebimento_Titulo* abreTela() {
    tela = zorda::ui::create<TF_Recebimento_Titulo>(&app);
    F_Recebimento_Titulo = tela;
    tela->FormShow(tela);
    return tela;
  }
  QList<int> listados() {
    QList<int> out;
    zorda::data::Query& q = tela->Q_Titulo_Aberto;
    if (!q.isActive())
      return out;
    for (q.first(); !q.eof(); q.next())
      out << q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger();
    std::sort(out.begin(), out.end());
    return out;
  }
  void digitaChave(int k) {
    tela->Edit1->setText(QString::number(k));
    tela->insereTitulo();
  }
  // The two listed titles selected for the settlement type `tipo`, which shows the message `texto`.
  void baixaDosDois(const char* tipo, const QString& texto, TMsgDlgType kind) {
    tela->Edit3->setText(QLatin1String(tipo));
    tela->Edit3Exit();
    tela->DBGrid3->selectRow(0, true);
    tela->DBGrid3->selectRow(1, true);
    ScriptedMessages msgs;
    msgs.expectMessage(kind, texto);
    try {
      tela->B_BaixarClick(tela->B_Baixar);
    } catch (const EAbort&) {
    }
    EXPECT_EQ(msgs.verify(), QString()) << tipo;
  }
  // Title 1 settled in cash: `dentro` works the record dialog, which is then cancelled.
  void detalheDoTitulo1(const std::function<void(TF_Recebimento_Titulo_Banco_Detalhe&)>& dentro) {
    abreTela();
    digitaChave(1);
    tela->Edit3->setText(QStringLiteral("1"));
    tela->Edit3Exit();
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
      dentro(d);
      d.setModalResult(mrCancel);
    });
    tela->B_BaixarClick(tela->B_Baixar);
  }
  // The return screen's open-titles text (its selectors stand on 0), as the goods return hands it over.
  static void consultaDaDevolucao() {
    static zorda::sales::returns::DevolucaoEmAndamento devolucaoCorrente;
    F_Devolucao_Mercadoria_Corrente = &devolucaoCorrente;
    devolucaoCorrente.sql_titulos_liquidacao = textoDaDevolucao();
  }
  static QString textoDaDevolucao() {
    return QStringLiteral("SELECT V.*, ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MULTA,"
                            " ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA,"
                            " ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO"
                            " FROM ZORDA_FIN.V_TITULO_RECEBER_ABERTO V WHERE V.CODIGO_EMPRESA = decode(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)"
                            " AND V.CODIGO_EMPRESA_LOCAL = decode(:LOCAL, 0, V.CODIGO_EMPRESA_LOCAL, :LOCAL) ");
  }
  // The screen in returns mode on the client's titles, as the goods-return wizard opens it.
  void abreDevolucao(bool integral) {
    tela = zorda::ui::create<TF_Recebimento_Titulo>(&app);
    F_Recebimento_Titulo = tela;
    tela->devolucao = true;
    tela->devolucao_integral = integral;
    tela->ComboBox_Criterio->setItemIndex(2);
    tela->ComboBox_CriterioChange(tela->ComboBox_Criterio);
    tela->Edit2->setText(QStringLiteral("10"));
    tela->DateEdit_Base->setDate(QDate::currentDate());
    tela->FormShow(tela);
  }
  TF_Recebimento_Titulo* tela = nullptr;
};

// The work table is a temporary table of the user: a second connection of the same user keeps its own
// rows, an ordinary table an earlier version left is replaced once, and later openings run no DDL (a
// transaction in progress stays open and uncommitted).
TEST_F(Recebimento, TabelaDeTrabalhoDeCadaSessao) {
  host.execute(QStringLiteral("CREATE TABLE WORK_RECEBIMENTO (SEQUENCIAL_TITULO_RECEBER NUMBER)"));
  PreparaTabelaTrabalho();
  EXPECT_EQ(scalar(QStringLiteral("SELECT TEMPORARY FROM ALL_ALL_TABLES WHERE OWNER = USER AND TABLE_NAME = 'WORK_RECEBIMENTO'")),
            QStringLiteral("Y"));
  zorda::data::Connection outra(QStringLiteral("OUTRA"), QStringLiteral("outra"));
  outra.setParams({QStringLiteral("SERVER NAME=") + path});
  outra.open();
  outra.execute(QStringLiteral("INSERT INTO WORK_RECEBIMENTO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_TITULO_RECEBER)"
                               " VALUES (1, 1, 1)"));
  host.startTransaction();
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET OBSERVACAO = 'pendente' WHERE SEQUENCIAL_TITULO_RECEBER = 1"));
  host.execute(QStringLiteral("INSERT INTO WORK_RECEBIMENTO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_TITULO_RECEBER)"
                               " VALUES (1, 1, 2)"));
  PreparaTabelaTrabalho();
  EXPECT_TRUE(host.inTransaction());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM WORK_RECEBIMENTO")), QStringLiteral("0"));
  EXPECT_EQ(committed(QStringLiteral("SELECT NVL(OBSERVACAO, '-') FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1")),
            QStringLiteral("-"));
  host.rollback();
  zorda::data::Query q(&outra);
  q.sql().setText(QStringLiteral("SELECT COUNT(*) FROM WORK_RECEBIMENTO"));
  q.open();
  EXPECT_EQ(q.field(0).asInteger(), 1);
  q.close();
  outra.close();
  // Without the temporary table, a transaction in progress is refused rather than committed by DDL.
  host.execute(QStringLiteral("DROP TABLE WORK_RECEBIMENTO"));
  host.startTransaction();
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET OBSERVACAO = 'pendente' WHERE SEQUENCIAL_TITULO_RECEBER = 1"));
  try {
    PreparaTabelaTrabalho();
    ADD_FAILURE() << "the work table was created inside a transaction";
  } catch (const zorda::ui::Error& e) {
    EXPECT_TRUE(e.text().startsWith(QString::fromUtf8("A tabela de trabalho WORK_RECEBIMENTO ainda não existe"))) << e.text().toStdString();
  }
  EXPECT_TRUE(host.inTransaction());
  EXPECT_EQ(committed(QStringLiteral("SELECT NVL(OBSERVACAO, '-') FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1")),
            QStringLiteral("-"));
  host.rollback();
}

// Typed keys, numbers and bank numbers add one title each, bound; the refusals; the period order error;
// the client with month 0 lists every month.
TEST_F(Recebimento, PesquisasDosTitulosAbertos) {
  abreTela();
  EXPECT_FALSE(tela->Edit1->isHidden());
  EXPECT_TRUE(tela->b_executa->isHidden());
  digitaChave(1);
  digitaChave(1);
  digitaChave(2);
  EXPECT_EQ(listados(), (QList<int>{1, 2}));
  EXPECT_EQ(tela->titulosDigitados(), QStringLiteral("1,1,2"));
  for (auto [chave, texto] : std::initializer_list<std::pair<int, const char*>>{{3, "Título receber inexistente nesta empresa ou já liquidado !"},
                                                                               {99, "Título receber inexistente nesta empresa ou já liquidado !"}}) {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8(texto));
    tela->Edit1->setText(QString::number(chave));
    EXPECT_THROW(tela->insereTitulo(), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // Number: a quote in the text is a value, not SQL.
  tela->ComboBox_Criterio->setItemIndex(1);
  tela->ComboBox_CriterioChange(tela->ComboBox_Criterio);
  EXPECT_TRUE(tela->titulosDigitados().isEmpty());
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Título receber inexistente nesta empresa ou já liquidado!"));
    tela->Edit4->setText(QStringLiteral("R1' OR '1'='1"));
    EXPECT_THROW(tela->insereTitulo(), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // Bank number of a settled title: accepted, but the list shows only open titles.
  tela->ComboBox_Criterio->setItemIndex(4);
  tela->ComboBox_CriterioChange(tela->ComboBox_Criterio);
  tela->Edit4->setText(QStringLiteral("NN3"));
  tela->insereTitulo();
  EXPECT_EQ(listados(), QList<int>{});
  tela->Edit4->setText(QStringLiteral("NN5"));
  tela->insereTitulo();
  EXPECT_EQ(listados(), QList<int>{5});
  // Period: end before start refused; start = end searched.
  tela->ComboBox_Criterio->setItemIndex(3);
  tela->ComboBox_CriterioChange(tela->ComboBox_Criterio);
  tela->DateEdit_Inicial->setDate(QDate(2027, 3, 11));
  tela->DateEdit_Final->setDate(QDate(2027, 3, 10));
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Data Inicial não pode ser maior que Data Final !"));
    tela->b_executaClick(tela->b_executa);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_FALSE(tela->Q_Titulo_Aberto.isActive());
  tela->DateEdit_Inicial->setDate(QDate(2027, 3, 10));
  tela->b_executaClick(tela->b_executa);
  EXPECT_EQ(listados(), (QList<int>{1, 5}));
  // Client, month 0 then month 3.
  tela->ComboBox_Criterio->setItemIndex(2);
  tela->ComboBox_CriterioChange(tela->ComboBox_Criterio);
  tela->Edit2->setText(QStringLiteral("10"));
  tela->Edit2Exit();
  EXPECT_EQ(tela->Label2->Caption(), QStringLiteral("Cliente Abc"));
  tela->b_executaClick(tela->b_executa);
  EXPECT_EQ(listados(), (QList<int>{1, 2, 5}));
  tela->Edit_Mes->setText(QStringLiteral("3"));
  tela->b_executaClick(tela->b_executa);
  EXPECT_EQ(listados(), (QList<int>{1, 5}));
}

// The settlement type: unknown or not a receiving one disables "Baixar" silently, another letter is
// refused with its text; the species deny list; the direct road writes one receipt with the amounts
// confirmed and the title leaves the open list; the bank road writes one movement and a receipt per title.
TEST_F(Recebimento, BaixaDiretaETiposDeBaixa) {
  abreTela();
  tela->Edit3->setText(QStringLiteral("4"));
  tela->Edit3Exit();
  EXPECT_FALSE(tela->B_Baixar->isEnabled());
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation,
                       QString::fromUtf8("Tipo de baixa inválida !\rSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco',"
                                         " 'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'."));
    tela->Edit3->setText(QStringLiteral("3"));
    tela->Edit3Exit();
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_FALSE(tela->B_Baixar->isEnabled());
  // Bank type on title 5 (boleto species): refused before anything is written.
  digitaChave(5);
  tela->Edit3->setText(QStringLiteral("2"));
  tela->Edit3Exit();
  EXPECT_TRUE(tela->DBGrid3->MultiSelect());
  tela->DBGrid3->selectRow(0, true);
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation,
                       QString::fromUtf8("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): R5!"));
    tela->B_BaixarClick(tela->B_Baixar);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM WORK_RECEBIMENTO")), QStringLiteral("0"));
  // Bank type on titles 1 and 2 (net 100.00 and 102.50 with fine and interest): one movement of 202.50
  // on the type's account and history, two receipts under its number, committed; both leave the list.
  tela->ComboBox_Criterio->setItemIndex(0);
  tela->ComboBox_CriterioChange(tela->ComboBox_Criterio);
  digitaChave(1);
  digitaChave(2);
  tela->DBGrid3->selectRow(0, true);
  tela->DBGrid3->selectRow(1, true);
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco"), [](TForm& f) {
      auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco&>(f);
      EXPECT_EQ(d.edConta->text(), QStringLiteral("7100"));
      EXPECT_EQ(d.Edit5->text(), QStringLiteral("5"));
      EXPECT_EQ(d.edEspecie->text(), QStringLiteral("DEP"));
      EXPECT_EQ(d.Edit7->text(), QStringLiteral("DIVERSOS"));
      EXPECT_EQ(d.Label9->Caption(), QStringLiteral("202,50"));
      d.B_OKClick(d.B_OK);
    });
    tela->B_BaixarClick(tela->B_Baixar);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) || '|' || MAX(VALOR) || '|' || MAX(SEQUENCIAL_CONTA_CORRENTE) || '|' || MAX(ORIGEM)"
                                     " || '|' || MAX(DOCUMENTO) FROM ZORDA_FIN.MOVIMENTO_BANCARIO")),
            QStringLiteral("1|202.5|71|R|DIVERSOS"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) || '|' || COUNT(DISTINCT R.SEQUENCIAL_MOVIMENTO_BANCARIO) || '|' || SUM(R.VALOR_LIQUIDO)"
                                     " FROM ZORDA_FIN.RECEBIMENTO_TITULO R, ZORDA_FIN.MOVIMENTO_BANCARIO M"
                                     " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO")),
            QStringLiteral("2|1|202.5"));
  EXPECT_EQ(listados(), QList<int>{});
  // The database settles both titles at the receipt's date with the net amounts received.
  EXPECT_EQ(estadoBaixa(1), QStringLiteral("0|100|U|2"));
  EXPECT_EQ(estadoBaixa(2), QStringLiteral("0|102.5|U|2"));
  // Title 2 is settled: reopen it for the cash settlement below.
  host.execute(QStringLiteral("DELETE FROM ZORDA_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 2"));
  EXPECT_EQ(estadoBaixa(2), QStringLiteral("-|0|-|-"));
  EXPECT_EQ(estadoBaixa(1), QStringLiteral("0|100|U|2"));
  // Cash on title 2, a day late: fine 2 and interest 0.5 in addition 1 with its account; the user types
  // the gross amount 100 and an addition of 3.
  tela->ComboBox_Criterio->setItemIndex(0);
  tela->ComboBox_CriterioChange(tela->ComboBox_Criterio);
  digitaChave(2);
  tela->Edit3->setText(QStringLiteral("1"));
  tela->Edit3Exit();
  EXPECT_FALSE(tela->DBGrid3->MultiSelect());
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [](TForm& f) {
      auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
      zorda::data::Query& w = *d.MainTable;
      EXPECT_DOUBLE_EQ(w.fieldByName(QStringLiteral("VALOR_BRUTO")).asFloat(), 100);
      EXPECT_DOUBLE_EQ(w.fieldByName(QStringLiteral("ACRESCIMO1")).asFloat(), 2.5);
      EXPECT_EQ(w.fieldByName(QStringLiteral("CONTA_CA1")).asInteger(), 3101);
      EXPECT_TRUE(d.edData->isEnabled());
      w.fieldByName(QStringLiteral("ACRESCIMO1")).setValue(3.0);
      w.fieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("balcao"));
      d.B_GravaClick(d.B_Grava);
    });
    tela->B_BaixarClick(tela->B_Baixar);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER || '|' || CODIGO_TIPO_BAIXA || '|' || VALOR_BRUTO || '|' || VALOR_LIQUIDO"
                                     " || '|' || ACRESCIMO1 || '|' || CONTA_ACRESCIMO1 || '|' || OBSERVACAO FROM ZORDA_FIN.RECEBIMENTO_FATURA")),
            QStringLiteral("2|1|100|103|3|901|balcao"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(2) FROM DUAL")), QStringLiteral("0"));
  EXPECT_EQ(listados(), QList<int>{});  // searched again: title 2 is no longer open
  EXPECT_EQ(estadoBaixa(2), QStringLiteral("0|103|U|1"));
}

// The record dialog's amounts: "Bruto" 1000 + 20 - 5 gives the net 1015, and "Líquido" 1015 back gives
// 1000; an addition without its account is refused.
TEST_F(Recebimento, DetalheBrutoLiquidoEContas) {
  detalheDoTitulo1([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
    zorda::data::Query& w = *d.MainTable;
    auto v = [&w](const char* n) { return w.fieldByName(QLatin1String(n)).asFloat(); };
    w.fieldByName(QStringLiteral("VALOR_BRUTO")).setValue(1000.0);
    w.fieldByName(QStringLiteral("ACRESCIMO1")).setValue(20.0);
    w.fieldByName(QStringLiteral("DESCONTO1")).setValue(5.0);
    w.fieldByName(QStringLiteral("CONTA_CA1")).setValue(3101);  // an addition of 0 had stored no account
    d.recalcula();
    EXPECT_DOUBLE_EQ(v("VALOR_LIQUIDO"), 1015);
    d.RB_Liquido->setChecked(true);
    w.fieldByName(QStringLiteral("VALOR_BRUTO")).setValue(0.0);
    d.recalcula();
    EXPECT_DOUBLE_EQ(v("VALOR_BRUTO"), 1000);
    ScriptedMessages dentro;
    dentro.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Falta Conta Desconto 1 !"));
    EXPECT_THROW(d.B_GravaClick(d.B_Grava), EAbort);
    EXPECT_EQ(dentro.verify(), QString());
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_FATURA")), QStringLiteral("0"));
}

// The record dialog's net and gross amounts on the decimals: 100,10 + 0,57 - 1,13 is 99,54 (in binary
// 99,53999999999999) and 99,54 back is 100,10 (100,10000000000001).
TEST_F(Recebimento, DetalheBrutoLiquidoNosDecimais) {
  detalheDoTitulo1([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
    zorda::data::Query& w = *d.MainTable;
    auto decimal = [&w](const char* n) { return ora::Exact::fromNumber(w.fieldByName(QLatin1String(n)).asFloat()).toString(); };
    w.fieldByName(QStringLiteral("VALOR_BRUTO")).setValue(100.10);
    w.fieldByName(QStringLiteral("ACRESCIMO1")).setValue(0.57);
    w.fieldByName(QStringLiteral("DESCONTO1")).setValue(1.13);
    d.recalcula();
    EXPECT_EQ(decimal("VALOR_LIQUIDO"), QStringLiteral("99.54"));
    d.RB_Liquido->setChecked(true);
    w.fieldByName(QStringLiteral("VALOR_BRUTO")).setValue(0.0);
    d.recalcula();
    EXPECT_EQ(decimal("VALOR_BRUTO"), QStringLiteral("100.1"));
  });
}

// Returns mode, bank road: "Cancela" undoes only the dialog's work (the caller's pending change stays,
// nothing is committed); "OK" then records the movement and receipt inside the return's transaction.
TEST_F(Recebimento, ModoDevolucaoBancoCancelaEOk) {
  PreparaTabelaTrabalho();
  consultaDaDevolucao();
  host.startTransaction();
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET OBSERVACAO = 'devolucao' WHERE SEQUENCIAL_TITULO_RECEBER = 4"));
  abreDevolucao(false);
  ASSERT_TRUE(tela->Q_Titulo_Aberto.locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 1));
  tela->Edit3->setText(QStringLiteral("2"));
  tela->Edit3Exit();
  for (bool ok : {false, true}) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco"), [ok](TForm& f) {
      auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco&>(f);
      if (ok)
        d.B_OKClick(d.B_OK);
      else
        d.B_CancelaClick(d.B_Cancela);
    });
    ASSERT_TRUE(tela->Q_Titulo_Aberto.locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 1));
    tela->B_BaixarClick(tela->B_Baixar);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_TRUE(host.inTransaction());
    EXPECT_EQ(scalar(QStringLiteral("SELECT OBSERVACAO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 4")),
              QStringLiteral("devolucao"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_TITULO")), ok ? QStringLiteral("1") : QStringLiteral("0"));
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.MOVIMENTO_BANCARIO")), QStringLiteral("0"));
  host.rollback();
  F_Devolucao_Mercadoria_Corrente = nullptr;
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// Returns mode: the work row and the receipt stay in the return's transaction (nothing committed), the
// record dialog only confirms, and an integral return records zero amounts without accounts.
TEST_F(Recebimento, ModoDevolucaoNaoGravaATransacao) {
  PreparaTabelaTrabalho();  // the temporary table exists before the return's transaction starts
  consultaDaDevolucao();
  host.startTransaction();
  abreDevolucao(true);
  EXPECT_EQ(listados(), (QList<int>{1, 2, 4, 5}));
  tela->Q_Titulo_Aberto.locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 2);
  tela->Edit3->setText(QStringLiteral("1"));
  tela->Edit3Exit();
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [](TForm& f) {
    auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
    EXPECT_DOUBLE_EQ(d.MainTable->fieldByName(QStringLiteral("VALOR_BRUTO")).asFloat(), 0);
    d.B_GravaClick(d.B_Grava);
  });
  tela->B_BaixarClick(tela->B_Baixar);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(host.inTransaction());
  EXPECT_EQ(scalar(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER || '|' || VALOR_BRUTO || '|' || NVL(CONTA_ACRESCIMO1, 0)"
                                  " FROM ZORDA_FIN.RECEBIMENTO_FATURA")),
            QStringLiteral("2|0|0"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_FATURA")), QStringLiteral("0"));
  host.rollback();
  F_Devolucao_Mercadoria_Corrente = nullptr;
}

// The goods-return wizard's "&Baixa Título" on page 1 opens the settlement in returns mode on the
// return in progress: the return's client under "Cliente", selectors on "<Todas>", today's base date,
// the fixed controls disabled; an integral return settles the title with zero amounts, nothing is
// committed, and the return is no longer current once the screen is closed.
TEST_F(Recebimento, OAssistenteBaixaOsTitulosDaDevolucao) {
  InstalaLiquidacaoDevolucao(true);
  zorda::sales::returns::DevolucaoEmAndamento d;
  d.modalidade_devolucao = 0;
  d.extensao_devolucao = 1;
  d.cliente_devolucao = 10;
  d.sql_titulos_liquidacao = textoDaDevolucao();
  auto* w = zorda::ui::create<zorda::sales::returns::TF_DevolucaoMercadoriaAssistente>(&app, &d);
  w->mostraPagina(1);
  // The work table exists from an earlier opening; the wizard works inside the caller's transaction.
  PreparaTabelaTrabalho();
  host.startTransaction();
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo"), [&](TForm& f) {
    tela = &dynamic_cast<TF_Recebimento_Titulo&>(f);
    EXPECT_EQ(F_Recebimento_Titulo.get(), tela);
    EXPECT_TRUE(tela->devolucao);
    EXPECT_TRUE(tela->devolucao_integral);
    EXPECT_EQ(F_Devolucao_Mercadoria_Corrente, &d);
    EXPECT_EQ(tela->ComboBox_Criterio->ItemIndex(), 2);
    EXPECT_EQ(tela->Edit2->text(), QStringLiteral("10"));
    EXPECT_FALSE(tela->Label2->Caption().isEmpty());
    EXPECT_EQ(tela->Label2->Caption(), scalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 10")));
    EXPECT_EQ(tela->DateEdit_Base->date(), QDate::currentDate());
    EXPECT_EQ(tela->DBLookupComboBox_Empresa->Text(), QStringLiteral("(0) <Todas> "));
    EXPECT_EQ(tela->DBLookupComboBox_Local->Text(), QStringLiteral("(0) <Todas> "));
    for (QWidget* c : std::initializer_list<QWidget*>{tela->DBLookupComboBox_Local, tela->DBLookupComboBox_Empresa, tela->DateEdit_Base,
                                                      tela->ComboBox_Criterio, tela->Edit2, tela->Edit_Mes, tela->b_cliente})
      EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(listados(), (QList<int>{1, 2, 4, 5}));
    tela->Q_Titulo_Aberto.locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 2);
    tela->Edit3->setText(QStringLiteral("1"));
    tela->Edit3Exit();
    ScriptedMessages dialogo;
    dialogo.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [](TForm& df) {
      auto& dd = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(df);
      dd.B_GravaClick(dd.B_Grava);
    });
    tela->B_Baixar->Click();
    EXPECT_EQ(dialogo.verify(), QString());
  });
  w->B_BaixaTitulo->Click();
  tela = nullptr;
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(F_Devolucao_Mercadoria_Corrente, nullptr);
  EXPECT_EQ(F_Recebimento_Titulo.get(), nullptr);
  EXPECT_TRUE(host.inTransaction());
  EXPECT_EQ(scalar(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER || '|' || VALOR_BRUTO || '|' || VALOR_LIQUIDO"
                                  " FROM ZORDA_FIN.RECEBIMENTO_FATURA")),
            QStringLiteral("2|0|0"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_FATURA")), QStringLiteral("0"));
  host.rollback();
  w->Free();
  // Without the settlement screen installed the button says so.
  InstalaLiquidacaoDevolucao(false);
  auto* sem = zorda::ui::create<zorda::sales::returns::TF_DevolucaoMercadoriaAssistente>(&app, &d);
  ScriptedMessages recusa;
  recusa.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Baixa Título ainda não está disponível: a tela \"Liquidação de Títulos\""
                                                               " (TF_Recebimento_Titulo) não está instalada."));
  sem->B_BaixaTitulo->Click();
  EXPECT_EQ(recusa.verify(), QString());
  sem->Free();
}

// Every open, updated and settled value of the package reads the same receipt rows: a direct receipt of
// 30 and a bank receipt of 10 (net 12) leave 60 open on the title of 100, whichever overload is called.
TEST_F(Recebimento, ValoresDoPacoteLeemOsRecebimentos) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER,"
                              " CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (1, 1, 1, 30, 30, TRUNC(SYSDATE))"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR,"
                              " ORIGEM, CODIGO_EMPRESA) VALUES (8, 71, TRUNC(SYSDATE), 12, 'R', 1)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER,"
                              " CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, DATA) VALUES (8, 1, 2, 10, 12, 2, TRUNC(SYSDATE))"));
  for (auto [expressao, esperado] : std::initializer_list<std::pair<const char*, const char*>>{
           {"ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1)", "60"},
           {"ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1, SYSDATE)", "60"},
           {"ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(1)", "60"},
           {"ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(1, SYSDATE)", "60"},
           {"ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(1, SYSDATE, 1)", "42"},
           {"ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(4, SYSDATE)", "100"},
           {"ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(3, SYSDATE)", "0"},
       })
    EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM DUAL").arg(QLatin1String(expressao))), QLatin1String(esperado)) << expressao;
}

// The selectors show each company as its code in Oracle's '09' format in parentheses and its name; the
// company selector adds "(0) <Todas> " and stands on it.
TEST_F(Recebimento, SeletoresDeEmpresa) {
  abreTela();
  EXPECT_EQ(tela->DBLookupComboBox_Local->Items(), (QStringList{QStringLiteral("( 01) Frigorifico Um"), QStringLiteral("( 02) Filial Dois")}));
  EXPECT_TRUE(tela->DBLookupComboBox_Empresa->Items().contains(QStringLiteral("(0) <Todas> ")));
  EXPECT_EQ(tela->DBLookupComboBox_Empresa->Text(), QStringLiteral("(0) <Todas> "));
  EXPECT_EQ(tela->DBLookupComboBox_Local->Text(), QStringLiteral("( 01) Frigorifico Um"));
}

// A click on a column title of the open titles sorts the query by that column, ascending every time.
TEST_F(Recebimento, TituloDaColunaOrdenaAConsulta) {
  abreTela();
  for (int k : {5, 1, 2})
    digitaChave(k);
  auto primeiro = [this] {
    tela->Q_Titulo_Aberto.first();
    return tela->Q_Titulo_Aberto.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger();
  };
  for (int vez = 0; vez < 2; ++vez) {
    tela->DBGrid3->OnTitleClick(tela->DBGrid3, 1);
    EXPECT_TRUE(tela->Q_Titulo_Aberto.sql().text().contains(QStringLiteral("ORDER BY \"SEQUENCIAL_TITULO_RECEBER\""))) << vez;
    EXPECT_EQ(primeiro(), 1) << vez;
  }
}

// "Modifica" of the bank receipt opens the record dialog on the row; the total follows, and in returns
// mode the changed row (still cached) is the one the receipt records; Cancela leaves the rows as before.
TEST_F(Recebimento, BancoModificaUmTitulo) {
  PreparaTabelaTrabalho();
  consultaDaDevolucao();
  host.startTransaction();
  abreDevolucao(false);
  tela->Edit3->setText(QStringLiteral("2"));
  tela->Edit3Exit();
  auto modifica = [](TF_Recebimento_Titulo_Banco& d) {
    ScriptedMessages dentro;
    dentro.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [](TForm& f) {
      auto& r = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
      r.MainTable->edit();
      r.MainTable->fieldByName(QStringLiteral("ACRESCIMO1")).setValue(4.0);
      r.MainTable->fieldByName(QStringLiteral("CONTA_CA1")).setValue(3101);
      r.B_GravaClick(r.B_Grava);
    });
    d.B_Modifica->Click();
    EXPECT_EQ(dentro.verify(), QString());
    EXPECT_EQ(d.Label9->Caption(), QStringLiteral("104,00"));
  };
  for (bool ok : {false, true}) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco&>(f);
      EXPECT_EQ(d.Label9->Caption(), QStringLiteral("100,00"));
      modifica(d);
      if (ok)
        d.B_OKClick(d.B_OK);
      else
        d.B_CancelaClick(d.B_Cancela);
    });
    ASSERT_TRUE(tela->Q_Titulo_Aberto.locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 1));
    tela->B_BaixarClick(tela->B_Baixar);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT R.VALOR_LIQUIDO || '|' || R.ACRESCIMO1 || '|' || R.CONTA_ACRESCIMO1 || '|' || M.VALOR"
                                  " FROM ZORDA_FIN.RECEBIMENTO_TITULO R, ZORDA_FIN.MOVIMENTO_BANCARIO M"
                                  " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO")),
            QStringLiteral("104|4|901|104"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_TITULO")), QStringLiteral("0"));
  host.rollback();
  F_Devolucao_Mercadoria_Corrente = nullptr;
}

// The conversion road checks the one client on the work rows first ("ATENÇÃO: Os titulos devem ser do
// mesmo cliente !"); the work rows stay.
TEST_F(Recebimento, ConversaoDeUmSoCliente) {
  for (const char* sql : {"INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (6, 'Cheque', 'C', 1)",
                          "INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (7, 'Conversao', 'V', 1)",
                          "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (51, 11, 'Outro', 1)",
                          "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (11, 'Outro Cliente', 51)",
                          "UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = 11 WHERE SEQUENCIAL_TITULO_RECEBER = 2"})
    host.execute(QString::fromUtf8(sql));
  abreTela();
  digitaChave(1);
  digitaChave(2);
  baixaDosDois("7", QString::fromUtf8("ATENÇÃO: Os titulos devem ser do mesmo cliente !"), TMsgDlgType::mtError);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM WORK_RECEBIMENTO")), QStringLiteral("2"));
}

// The percentage discount of a work row is the decimal product of open value and rate, rounded by the
// work table's two places: 47,50 at 8,2 % is 3,895 and 92,50 is 7,585, written 3,90 and 7,59 (in
// binary 3,8949999… and 7,5849999…, which were written 3,89 and 7,58).
TEST_F(Recebimento, ODescontoDaLinhaDeTrabalhoEhOProdutoDecimal) {
  for (const char* sql : {"INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (7, 'Conversao', 'V', 1)",
                          "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (51, 11, 'Outro', 1)",
                          "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (11, 'Outro Cliente', 51)",
                          "UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = 11 WHERE SEQUENCIAL_TITULO_RECEBER = 2",
                          "UPDATE ZORDA_FIN.TITULO_RECEBER SET DESCONTO = 8.2, DATA_DESCONTO = TRUNC(SYSDATE) + 10",
                          "UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR = 47.5 WHERE SEQUENCIAL_TITULO_RECEBER = 1",
                          "UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR = 92.5 WHERE SEQUENCIAL_TITULO_RECEBER = 2",
                          "UPDATE ZORDA_FIN.PARAMETROS SET REC_DESCONTO1_DESCONTO_ATE = 1, REC_DESCONTO2_DESCONTO_ATE = 1"})
    host.execute(QString::fromUtf8(sql));
  abreTela();
  digitaChave(1);
  digitaChave(2);
  // Two clients stop the conversion with the work rows written.
  baixaDosDois("7", QString::fromUtf8("ATENÇÃO: Os titulos devem ser do mesmo cliente !"), TMsgDlgType::mtError);
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || VALOR_BRUTO || '/' || DESCONTO1 || '/' || DESCONTO2, ';')"
                                  " WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER) FROM WORK_RECEBIMENTO")),
            QStringLiteral("1:47,5/3,9/3,9;2:92,5/7,59/7,59"));
}

// A bank type without a history of its own keeps the company's receipt history, checked as it is handed
// over: its description and its movement species are shown.
TEST_F(Recebimento, BancoComOHistoricoDaEmpresa) {
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.TIPO_BAIXA SET CODIGO_HISTORICO_BANCARIO = NULL WHERE CODIGO_TIPO_BAIXA = 2"));
  host.execute(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET CODIGO_HISTORICO_RECEBIMENTO = 5 WHERE CODIGO_EMPRESA = 1"));
  abreTela();
  digitaChave(1);
  tela->Edit3->setText(QStringLiteral("2"));
  tela->Edit3Exit();
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco"), [](TForm& f) {
    auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco&>(f);
    EXPECT_EQ(d.Edit5->text(), QStringLiteral("5"));
    EXPECT_EQ(d.lblHistorico->Caption(), QStringLiteral("Recebimento"));
    EXPECT_EQ(d.edEspecie->text(), QStringLiteral("DEP"));
    EXPECT_EQ(d.Edit7->text(), QStringLiteral("R1"));
    d.B_CancelaClick(d.B_Cancela);
  });
  tela->B_BaixarClick(tela->B_Baixar);
  EXPECT_EQ(msgs.verify(), QString());
}

// F9 in the header runs the search while the search button is shown ("Executa Consulta").
TEST_F(Recebimento, F9ExecutaConsulta) {
  abreTela();
  tela->ComboBox_Criterio->setItemIndex(3);
  tela->ComboBox_CriterioChange(tela->ComboBox_Criterio);
  tela->DateEdit_Inicial->setDate(QDate(2027, 3, 1));
  tela->DateEdit_Final->setDate(QDate(2027, 3, 31));
  tela->processKey(tela->DateEdit_Final, Qt::Key_F9, Qt::NoModifier, QString());
  EXPECT_EQ(listados(), (QList<int>{1, 5}));
  // Under "Chave" the button is hidden and F9 runs nothing.
  tela->ComboBox_Criterio->setItemIndex(0);
  tela->ComboBox_CriterioChange(tela->ComboBox_Criterio);
  tela->processKey(tela->DateEdit_Base, Qt::Key_F9, Qt::NoModifier, QString());
  EXPECT_FALSE(tela->Q_Titulo_Aberto.isActive());
}

// Leaving the "Local" selector puts the "Empresa" selector on the same company, unless the focus went
// to a date of the period.
TEST_F(Recebimento, EmpresaSegueOLocal) {
  abreTela();
  tela->DBLookupComboBox_Local->setItemIndex(1);
  tela->DBLookupComboBox_Local->OnExit(tela->DBLookupComboBox_Local);
  EXPECT_EQ(tela->DBLookupComboBox_Empresa->Text(), QStringLiteral("( 02) Filial Dois"));
  EXPECT_EQ(tela->empresaSelecionada().toInt(), 2);
}

// F3 on the bank account opens its lookup: only active accounts are offered, and the chosen one is
// checked and kept.
TEST_F(Recebimento, BancoPesquisaDaConta) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME,"
                              " CODIGO_EMPRESA, ATIVA) VALUES (72, 1, '7200', 'Bradesco Encerrada', 1, 'N')"));
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.TIPO_BAIXA SET PERMITE_ALTERAR_CONTA = 1 WHERE CODIGO_TIPO_BAIXA = 2"));
  zorda::framework::F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
  abreTela();
  digitaChave(1);
  tela->Edit3->setText(QStringLiteral("2"));
  tela->Edit3Exit();
  QStringList oferecidas;
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco&>(f);
    ASSERT_TRUE(d.b_conta->isEnabled());
    d.edConta->clear();
    ScriptedMessages dentro;
    dentro.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&oferecidas](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal;
      for (p.Query.first(); !p.Query.eof(); p.Query.next())
        oferecidas << p.Query.field(0).asString();
      p.Query.first();
      p.B_OK->Click();
    });
    int key = VK_F3;
    d.edConta->OnKeyDown(d.edConta, key, Qt::NoModifier);
    EXPECT_EQ(dentro.verify(), QString());
    EXPECT_EQ(d.edConta->text(), QStringLiteral("7100"));
    EXPECT_EQ(d.lblConta->Caption(), QStringLiteral("Bradesco Cobranca"));
    d.B_CancelaClick(d.B_Cancela);
  });
  tela->B_BaixarClick(tela->B_Baixar);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(oferecidas, QStringList{QStringLiteral("7100")});
  zorda::framework::F_PesquisaGlobal->Free();
  zorda::framework::F_PesquisaGlobal = nullptr;
}

// The CMC-7 line, cleaned of its separators, gives bank 1-3, branch 4-7, cheque 12-17, account 24-29 and
// the whole line as bar code; a short line gives what it has.
TEST(LeitorCheque, SeparaCmc7) {
  const LeituraCmc7 r = separaCmc7(QStringLiteral("<34112345<0010001234>501234567890:"));
  EXPECT_EQ(r.codigoBarra, QStringLiteral("341123450010001234501234567890"));
  EXPECT_EQ(r.codigoBarra.size(), 30);
  EXPECT_EQ(r.banco, QStringLiteral("341"));
  EXPECT_EQ(r.agencia, QStringLiteral("1234"));
  EXPECT_EQ(r.cheque, QStringLiteral("000123"));
  EXPECT_EQ(r.conta, QStringLiteral("456789"));
  const LeituraCmc7 curta = separaCmc7(QStringLiteral("34112"));
  EXPECT_EQ(curta.banco, QStringLiteral("341"));
  EXPECT_EQ(curta.agencia, QStringLiteral("12"));
  EXPECT_TRUE(curta.conta.isEmpty());
}

// The port's bytes: lines between STX "<" and ":" ETX, in pieces as the port delivers them; noise outside
// a frame is dropped, and a frame beyond the bound is dropped whole.
TEST(LeitorCheque, QuadroDaPorta) {
  QuadroLeitorCheque q;
  EXPECT_TRUE(q.recebe(QByteArray("ru\x02", 3)).isEmpty());
  EXPECT_TRUE(q.recebe(QByteArray("<3411", 5)).isEmpty());
  EXPECT_EQ(q.recebe(QByteArray("234:\x03lixo\x02<99:\x03", 15)), (QStringList{QStringLiteral("3411234"), QStringLiteral("99")}));
  QByteArray longo("\x02<", 2);
  longo += QByteArray(QuadroLeitorCheque::kMaximo + 5, '7');
  longo += QByteArray(":\x03\x02<12:\x03", 8);
  EXPECT_EQ(q.recebe(longo), QStringList{QStringLiteral("12")});
}

// The station's reader row applied to the port: values outside the lists leave speed, data bits and flow
// control as they were; stop bits 1 / 1.5 / other; parity by name, anything else space.
TEST(LeitorCheque, ParametrosDaPorta) {
  struct Caso {
    const char* velocidade;
    int bits;
    const char* parada;
    const char* paridade;
    const char* fluxo;
    qint32 v;
    QSerialPort::DataBits b;
    QSerialPort::StopBits s;
    QSerialPort::Parity p;
    QSerialPort::FlowControl f;
  };
  const ConfiguracaoPorta padrao;
  EXPECT_EQ(padrao.porta, QStringLiteral("COM2"));
  const std::vector<Caso> casos = {
      {"9600", 8, "1", "Nenhum", "Nenhum", 9600, QSerialPort::Data8, QSerialPort::OneStop, QSerialPort::NoParity, QSerialPort::NoFlowControl},
      {"38400", 5, "1.5", "Par", "Hardware", 38400, QSerialPort::Data5, QSerialPort::OneAndHalfStop, QSerialPort::EvenParity,
       QSerialPort::HardwareControl},
      {"1200", 9, "2", "Ímpar", "Software", 2400, QSerialPort::Data7, QSerialPort::TwoStop, QSerialPort::OddParity, QSerialPort::SoftwareControl},
      {"4800", 6, "0", "Marca", "Xon", 4800, QSerialPort::Data6, QSerialPort::TwoStop, QSerialPort::MarkParity, QSerialPort::NoFlowControl},
      {"14400", 7, "1", "Espaco", "", 14400, QSerialPort::Data7, QSerialPort::OneStop, QSerialPort::SpaceParity, QSerialPort::NoFlowControl},
  };
  for (const Caso& c : casos) {
    const ConfiguracaoPorta r = aplicaParametrosLeitor(padrao, QStringLiteral("COM3"), QString::fromLatin1(c.velocidade), c.bits,
                                                       QString::fromLatin1(c.parada), QString::fromUtf8(c.paridade), QString::fromLatin1(c.fluxo));
    EXPECT_EQ(r.porta, QStringLiteral("COM3"));
    EXPECT_EQ(r.velocidade, c.v) << c.velocidade;
    EXPECT_EQ(r.bitsDados, c.b) << c.bits;
    EXPECT_EQ(r.bitsParada, c.s) << c.parada;
    EXPECT_EQ(r.paridade, c.p) << c.paridade;
    EXPECT_EQ(r.fluxo, c.f) << c.fluxo;
  }
  // A port without a device of this station cannot be opened.
  LeitorCheque l;
  l.configuracao.porta = QStringLiteral("COM9");
  EXPECT_THROW(l.abre(), zorda::ui::Error);
  EXPECT_FALSE(l.aberto());
}

// The cheque road: the dialog lists the work rows, the record dialog adds cheques, and "OK" records one
// settlement row per title linked to every cheque, only when the totals agree at two decimals.
class RecebimentoCheque : public Recebimento {
 protected:
  void SetUp() override {
    Recebimento::SetUp();
    for (const char* sql : {"INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, SEQUENCIAL_CONTA_CORRENTE) VALUES (6, 'Cheque', 'C', 1, 71)",
                            "INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (2, 'CHQ', 'Cheque')",
                            "UPDATE ZORDA_FIN.PARAMETROS SET SEQUENCIAL_ESPECIE_CHEQUE = 2"})
      host.execute(QString::fromUtf8(sql));
  }
  // Marks the given titles (typed by key) and settles them by cheque; `dialogo` drives the dialog.
  void baixaPorCheque(std::initializer_list<int> chaves, const std::function<void(TF_Recebimento_Titulo_Cheque&)>& dialogo) {
    if (!tela)
      abreTela();
    for (int k : chaves)
      digitaChave(k);
    tela->Edit3->setText(QStringLiteral("6"));
    tela->Edit3Exit();
    for (int r = 0; r < int(chaves.size()); ++r)
      tela->DBGrid3->selectRow(r, true);
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Cheque"), [&](TForm& f) { dialogo(dynamic_cast<TF_Recebimento_Titulo_Cheque&>(f)); });
    tela->B_BaixarClick(tela->B_Baixar);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // "Adiciona" with the record dialog saving a cheque of `valor` (the proposed value when negative).
  static void adicionaCheque(TF_Recebimento_Titulo_Cheque& d, double valor, const QString& numero) {
    ScriptedMessages dentro;
    dentro.expectModal(QStringLiteral("TF_Recebimento_Titulo_Cheque_Detalhe"), [&](TForm& f) {
      auto& r = dynamic_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(f);
      zorda::data::Query& q = *r.MainTable;
      q.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(237);
      q.fieldByName(QStringLiteral("CODIGO_AGENCIA")).setValue(QStringLiteral("1234"));
      q.fieldByName(QStringLiteral("NUMERO_CONTA")).setValue(QStringLiteral("555"));
      q.fieldByName(QStringLiteral("NUMERO_CHEQUE")).setValue(numero);
      q.fieldByName(QStringLiteral("VENCIMENTO")).setValue(QDateTime(QDate::currentDate().addDays(20), QTime(0, 0)));
      if (valor >= 0)
        q.fieldByName(QStringLiteral("VALOR")).setValue(valor);
      r.B_GravaClick(r.B_Grava);
    });
    d.B_Adiciona->Click();
    EXPECT_EQ(dentro.verify(), QString());
  }
};

TEST_F(RecebimentoCheque, DoisTitulosUmCheque) {
  baixaPorCheque({1, 5}, [](TF_Recebimento_Titulo_Cheque& d) {
    EXPECT_EQ(d.edConta->text(), QStringLiteral("7100"));
    EXPECT_EQ(d.lblConta->Caption(), QStringLiteral("Bradesco Cobranca"));
    EXPECT_EQ(d.lblTotalTitulos->Caption(), QStringLiteral("200,00"));
    EXPECT_TRUE(d.B_Adiciona->isEnabled());
    adicionaCheque(d, -1, QStringLiteral("000123"));  // proposed: the whole net amount
    EXPECT_EQ(d.lblTotalCheques->Caption(), QStringLiteral("200,00"));
    EXPECT_FALSE(d.B_Adiciona->isEnabled());  // two titles are paid by one cheque
    d.B_OKClick(d.B_OK);
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) || '|' || SUM(VALOR_LIQUIDO) FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE")), QStringLiteral("2|200"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) || '|' || COUNT(DISTINCT L.ID_RECEBIMENTO_TITULO_CHEQUE) || '|' || MIN(C.VALOR) || '|' ||"
                                     " MIN(C.ID_CHEQUE_PRE - C.SEQUENCIAL_CHEQUE_PRE) || '|' || MIN(C.SEQUENCIAL_CONTA_CORRENTE) || '|' ||"
                                     " MIN(C.SEQUENCIAL_AGENCIA) || '|' || MIN(C.SEQUENCIAL_ESPECIE_TITULO) || '|' || MIN(C.TIPO_PESSOA)"
                                     " FROM ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE L, ZORDA_FIN.CHEQUE_PRE C"
                                     " WHERE C.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE")),
            QStringLiteral("2|2|200|0|71|1|2|F"));
  // Both titles are settled: no longer open.
  EXPECT_EQ(listados(), QList<int>{});
  EXPECT_EQ(scalar(QStringLiteral("SELECT ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1) FROM DUAL")), QStringLiteral("0"));
  EXPECT_EQ(estadoBaixa(1), QStringLiteral("0|100|U|6"));
  EXPECT_EQ(estadoBaixa(5), QStringLiteral("0|100|U|6"));
}

TEST_F(RecebimentoCheque, UmTituloDoisCheques) {
  baixaPorCheque({1}, [](TF_Recebimento_Titulo_Cheque& d) {
    adicionaCheque(d, 30, QStringLiteral("000001"));
    EXPECT_TRUE(d.B_Adiciona->isEnabled());
    adicionaCheque(d, 70, QStringLiteral("000002"));
    d.B_OKClick(d.B_OK);
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE")), QStringLiteral("1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE")), QStringLiteral("2"));
  // Cancelling one of the two cheques keeps the other's receipt and link, less the cancelled 30: the
  // title owes 30 again; cancelling the second removes the receipt and the title is open in full.
  auto cancela = [&](const char* numero) {
    host.execute(QStringLiteral("BEGIN zorda_fin.pkg_cheque_pre.excluir(%1); END;")
                     .arg(scalar(QStringLiteral("SELECT SEQUENCIAL_CHEQUE_PRE FROM ZORDA_FIN.CHEQUE_PRE WHERE NUMERO_CHEQUE = '%1'")
                                     .arg(QLatin1String(numero)))));
  };
  cancela("000001");
  EXPECT_EQ(scalar(QStringLiteral("SELECT R.VALOR_BRUTO || '|' || R.VALOR_LIQUIDO || '|' || C.NUMERO_CHEQUE"
                                  " FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE R, ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE L, ZORDA_FIN.CHEQUE_PRE C"
                                  " WHERE L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE"
                                  " AND C.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE")),
            QStringLiteral("70|70|000002"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE")), QStringLiteral("1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1) FROM DUAL")), QStringLiteral("30"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1 AND DATA_BAIXA IS NULL")),
            QStringLiteral("1"));
  cancela("000002");
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE")), QStringLiteral("0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CHEQUE_PRE")), QStringLiteral("0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1) FROM DUAL")), QStringLiteral("100"));
}

// The totals are compared as texts at two decimals: 100.004 against 100.00 passes, 100.01 is refused with
// nothing written; "Cancela" then deletes the cheques the record dialog had committed.
TEST_F(RecebimentoCheque, TotaisComparadosComoTexto) {
  const QString diferentes = QString::fromUtf8("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\rProcessamento Cancelado.");
  baixaPorCheque({1}, [&](TF_Recebimento_Titulo_Cheque& d) {
    adicionaCheque(d, 100.01, QStringLiteral("000001"));
    ScriptedMessages m;
    m.expectMessage(TMsgDlgType::mtWarning, diferentes);
    EXPECT_THROW(d.B_OKClick(d.B_OK), EAbort);
    EXPECT_EQ(m.verify(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE")), QStringLiteral("0"));
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CHEQUE_PRE")), QStringLiteral("1"));
    d.B_CancelaClick(d.B_Cancela);
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CHEQUE_PRE")), QStringLiteral("0"));
  EXPECT_EQ(listados(), QList<int>{1});
  baixaPorCheque({}, [&](TF_Recebimento_Titulo_Cheque& d) {
    adicionaCheque(d, 100.004, QStringLiteral("000001"));
    d.B_OKClick(d.B_OK);
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE")), QStringLiteral("1"));
}

// Returns mode: the caller's pending change survives the dialog's "Cancela" and "OK", the cheque and its
// settlement stay in the return's transaction, nothing is committed.
TEST_F(RecebimentoCheque, ModoDevolucaoNaoGrava) {
  PreparaTabelaTrabalho();
  consultaDaDevolucao();
  host.startTransaction();
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET OBSERVACAO = 'devolucao' WHERE SEQUENCIAL_TITULO_RECEBER = 4"));
  abreDevolucao(false);
  for (bool ok : {false, true}) {
    ASSERT_TRUE(tela->Q_Titulo_Aberto.locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 1));
    tela->Edit3->setText(QStringLiteral("6"));
    tela->Edit3Exit();
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Cheque"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Recebimento_Titulo_Cheque&>(f);
      adicionaCheque(d, -1, QStringLiteral("000009"));
      if (ok)
        d.B_OKClick(d.B_OK);
      else
        d.B_CancelaClick(d.B_Cancela);
    });
    tela->B_BaixarClick(tela->B_Baixar);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_TRUE(host.inTransaction());
    EXPECT_EQ(scalar(QStringLiteral("SELECT OBSERVACAO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 4")),
              QStringLiteral("devolucao"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CHEQUE_PRE")), ok ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE")), ok ? QStringLiteral("1") : QStringLiteral("0"));
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CHEQUE_PRE")), QStringLiteral("0"));
  host.rollback();
  F_Devolucao_Mercadoria_Corrente = nullptr;
}

// A serial reader on a pseudo-terminal: the station's row opens the port mapped to COM7, the framed
// CMC-7 line fills the cheque; a reader of type "L" opens no port and the bar-code field takes the typing,
// a line of another length being refused.
TEST_F(RecebimentoCheque, LeitorSerialELeitorDigitado) {
  int mestre = -1, escravo = -1;
  char nome[128] = {0};
  ASSERT_EQ(openpty(&mestre, &escravo, nome, nullptr, nullptr), 0);
  qputenv("ZORDA_LEITOR_COM7", nome);
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_LEITOR_CHEQUE = 1"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_PCP.PARAMETRO_BALANCA (ESTACAO, CODIGO_EMPRESA, TIPO_LEITOR, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR,"
                              " BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) VALUES (:E, :C, 'S', 'COM7', 9600, 8,"
                              " '1', 'Nenhum', 'Nenhum')"),
               {{QStringLiteral("E"), zorda::framework::RetornaNomeEstacao().toUpper()}, {QStringLiteral("C"), zorda::framework::RetornaEmpresa()}});
  QStringList lidos;
  baixaPorCheque({1}, [&](TF_Recebimento_Titulo_Cheque& d) {
    ScriptedMessages dentro;
    dentro.expectModal(QStringLiteral("TF_Recebimento_Titulo_Cheque_Detalhe"), [&](TForm& f) {
      auto& r = dynamic_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(f);
      EXPECT_TRUE(r.leitor.aberto());
      EXPECT_EQ(r.lblLeitor->toolTip(), QStringLiteral("Leitor Ativado"));
      EXPECT_TRUE(r.edBanco->isReadOnly());
      EXPECT_TRUE(r.B_CodigoBarra->isEnabled());
      const QByteArray linha("\x02<34112345<0010001234>501234567890:\x03");
      ASSERT_EQ(::write(mestre, linha.constData(), size_t(linha.size())), linha.size());
      QElapsedTimer t;
      t.start();
      while (r.MainTable->fieldByName(QStringLiteral("CODIGO_BARRA")).isNull() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      zorda::data::Query& q = *r.MainTable;
      for (const char* c : {"CODIGO_BANCO", "CODIGO_AGENCIA", "NUMERO_CHEQUE", "NUMERO_CONTA", "CODIGO_BARRA"})
        lidos << q.fieldByName(QLatin1String(c)).asString();
      lidos << q.fieldByName(QStringLiteral("BANCO")).asString();
      ScriptedMessages sai;
      sai.expectMessage(QString::fromUtf8("Dados alterados. Deseja gravar o registro?"), mrNo);
      r.B_SairClick(r.B_Sair);
    });
    d.B_Adiciona->Click();
    EXPECT_EQ(dentro.verify(), QString());
    d.B_CancelaClick(d.B_Cancela);
  });
  EXPECT_EQ(lidos, (QStringList{QStringLiteral("341"), QStringLiteral("1234"), QStringLiteral("000123"), QStringLiteral("456789"),
                                QStringLiteral("341123450010001234501234567890"), QString()}));
  ::close(mestre);
  ::close(escravo);
  qunsetenv("ZORDA_LEITOR_COM7");

  host.execute(QStringLiteral("UPDATE ZORDA_PCP.PARAMETRO_BALANCA SET TIPO_LEITOR = 'L'"));
  baixaPorCheque({}, [&](TF_Recebimento_Titulo_Cheque& d) {
    ScriptedMessages dentro;
    dentro.expectModal(QStringLiteral("TF_Recebimento_Titulo_Cheque_Detalhe"), [&](TForm& f) {
      auto& r = dynamic_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(f);
      EXPECT_FALSE(r.leitor.aberto());
      EXPECT_FALSE(r.edCodigoBarra->isReadOnly());
      EXPECT_FALSE(r.B_CodigoBarra->isEnabled());
      r.edCodigoBarra->setText(QStringLiteral("34112345<0010001234>50123456"));
      ScriptedMessages m;
      m.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Quantidade de caracteres inválida para o código de barras !"));
      EXPECT_THROW(r.codigoBarraExit(), EAbort);
      EXPECT_EQ(m.verify(), QString());
      r.edCodigoBarra->setText(QStringLiteral("<34112345<0010001234>501234567890:"));
      r.codigoBarraExit();
      EXPECT_EQ(r.MainTable->fieldByName(QStringLiteral("NUMERO_CONTA")).asString(), QStringLiteral("456789"));
      ScriptedMessages sai;
      sai.expectMessage(QString::fromUtf8("Dados alterados. Deseja gravar o registro?"), mrNo);
      r.B_SairClick(r.B_Sair);
    });
    d.B_Adiciona->Click();
    EXPECT_EQ(dentro.verify(), QString());
    d.B_CancelaClick(d.B_Cancela);
  });
}

// "Títulos Liquidados": the four kinds of settlement of the period with their titles, the totals, the
// cancel buttons by the user's permission, and both cancellations (the movement deleted or reduced).
class Liquidados : public RecebimentoCheque {
 protected:
  void SetUp() override {
    RecebimentoCheque::SetUp();
    for (const char* sql : {
             "INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (7, 'Conversao', 'V', 1)",
             // Title 1 received in cash; 2 and 5 by one bank movement; 4's company is another local.
             "INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
             " VALOR_LIQUIDO, DATA) VALUES (501, 1, 1, 100, 100, TRUNC(SYSDATE))",
             "INSERT INTO ZORDA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR, ORIGEM, CODIGO_EMPRESA,"
             " CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO) VALUES (9, 71, TRUNC(SYSDATE), 205, 'R', 1, 5, 'DEP', 'D9')",
             "INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
             " VALOR_LIQUIDO, DATA) VALUES (9, 2, 2, 100, 102.5, TRUNC(SYSDATE))",
             "INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
             " VALOR_LIQUIDO, DATA) VALUES (9, 5, 2, 100, 102.5, TRUNC(SYSDATE))",
             // The settled amount the database keeps on a title once its receipts cover it.
             "UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 102.5 WHERE SEQUENCIAL_TITULO_RECEBER IN (2, 5)",
             "DELETE FROM ZORDA_RH.FUNCIONARIO WHERE TRIM(USERNAME) = TRIM(USER)",
             "INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CANCELAR_LIQUIDACAO) SELECT 9001, 'Caixa', USER, 1 FROM DUAL",
         })
      host.execute(QString::fromUtf8(sql));
  }
  void abreLiquidados() {
    abreTela();
    tela->AdrockDateTimeEdit1->setDate(QDate::currentDate().addDays(-1));
    tela->AdrockDateTimeEdit2->setDate(QDate::currentDate());
    tela->PageControl1->setActivePage(tela->TabLiquidados);
    tela->PageControl1Change(tela->PageControl1);
  }
  QStringList movimento() {
    QStringList out;
    zorda::data::Query& q = tela->Q_Baixa;
    for (q.first(); !q.eof(); q.next())
      out << q.fieldByName(QStringLiteral("ESPECIE")).asString() + QLatin1Char('|') + q.fieldByName(QStringLiteral("DOCUMENTO")).asString() +
                 QLatin1Char('|') + QString::number(q.fieldByName(QStringLiteral("VALOR")).asFloat());
    q.first();
    out.sort();  // the list is ordered by date only
    return out;
  }
  bool vaiPara(const char* especie) {
    zorda::data::Query& q = tela->Q_Baixa;
    return q.locate(QStringLiteral("ESPECIE"), QString::fromLatin1(especie));
  }
  QStringList detalhes() {
    QStringList out;
    zorda::data::DataSet* d = tela->DS_Detalhe.dataSet();
    if (!d)
      return out;
    for (d->first(); !d->eof(); d->next())
      out << d->fieldByName(QStringLiteral("NUMERO_TITULO")).asString() + QLatin1Char('|') +
                 QString::number(d->fieldByName(QStringLiteral("VALOR_LIQUIDO")).asFloat());
    return out;
  }
};

// The second tab's period starts empty and lists nothing; with the criterion "Período" entering the
// tab takes the first tab's due-date range and lists that period.
TEST_F(Liquidados, OPeriodoComecaVazioETomaODoCriterioPeriodo) {
  abreTela();
  EXPECT_TRUE(tela->AdrockDateTimeEdit1->Date().isNull());
  EXPECT_EQ(tela->AdrockDateTimeEdit2->text().trimmed(), QString());
  tela->PageControl1->setActivePage(tela->TabLiquidados);
  tela->PageControl1Change(tela->PageControl1);
  EXPECT_FALSE(tela->Q_Baixa.isActive()) << "no period, no list";
  tela->PageControl1->setActivePage(tela->TabPendentes);
  tela->ComboBox_Criterio->setItemIndex(3);
  tela->DateEdit_Inicial->setDate(QDate::currentDate().addDays(-1));
  tela->DateEdit_Final->setDate(QDate::currentDate());
  tela->PageControl1->setActivePage(tela->TabLiquidados);
  tela->PageControl1Change(tela->PageControl1);
  EXPECT_EQ(tela->AdrockDateTimeEdit1->Date(), QDate::currentDate().addDays(-1));
  EXPECT_EQ(tela->AdrockDateTimeEdit2->Date(), QDate::currentDate());
  ASSERT_TRUE(tela->Q_Baixa.isActive());
  EXPECT_EQ(movimento(), (QStringList{QStringLiteral("DEP|D9|205"), QStringLiteral("T I T|R1|100")}));
}

// Only an empty end takes the first tab's due dates, and only under the criterion "Período"; the
// list runs on entering the tab only when both ends hold dates and it is not open yet.
TEST_F(Liquidados, OFimVazioTomaOsVencimentosSoNoCriterioPeriodo) {
  abreTela();
  const QDate hoje = QDate::currentDate();
  auto entra = [&](int criterio, QDate inicial, QDate final_) {
    tela->PageControl1->setActivePage(tela->TabPendentes);
    tela->ComboBox_Criterio->setItemIndex(criterio);
    tela->DateEdit_Inicial->setDate(inicial);
    tela->DateEdit_Final->setDate(final_);
    tela->PageControl1->setActivePage(tela->TabLiquidados);
    tela->PageControl1Change(tela->PageControl1);
    return tela->AdrockDateTimeEdit1->text().trimmed() + u'-' + tela->AdrockDateTimeEdit2->text().trimmed() + u' ' +
           (tela->Q_Baixa.isActive() ? QStringLiteral("lista") : QStringLiteral("fechada"));
  };
  const QString d = QStringLiteral("dd/MM/yyyy");
  // The end typed, the start empty: nothing is taken and nothing listed.
  tela->AdrockDateTimeEdit2->setDate(hoje);
  EXPECT_EQ(entra(3, hoje.addDays(-1), hoje), u'-' + hoje.toString(d) + QStringLiteral(" fechada"));
  // The end empty under the criterion "Cliente": the start typed stays, nothing is listed.
  tela->AdrockDateTimeEdit1->setDate(hoje.addDays(-7));
  tela->AdrockDateTimeEdit2->Clear();
  EXPECT_EQ(entra(2, hoje.addDays(-1), hoje), hoje.addDays(-7).toString(d) + QStringLiteral("- fechada"));
  // Under "Período" both ends take the due dates (the typed start too) and the period is listed.
  EXPECT_EQ(entra(3, hoje.addDays(-1), hoje), hoje.addDays(-1).toString(d) + u'-' + hoje.toString(d) + QStringLiteral(" lista"));
  EXPECT_EQ(movimento(), (QStringList{QStringLiteral("DEP|D9|205"), QStringLiteral("T I T|R1|100")}));
  // With an end, other due dates change nothing, and the open list is not run again.
  EXPECT_EQ(entra(3, hoje.addDays(-10), hoje.addDays(-9)), hoje.addDays(-1).toString(d) + u'-' + hoje.toString(d) + QStringLiteral(" lista"));
  EXPECT_EQ(movimento(), (QStringList{QStringLiteral("DEP|D9|205"), QStringLiteral("T I T|R1|100")}));
}

TEST_F(Liquidados, QuatroTiposECancelamentos) {
  // A cheque of 50 for title 1 and a conversion of title 1; title 4 is of another local and is left out.
  for (const char* sql : {
           "INSERT INTO ZORDA_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, NUMERO_CHEQUE, VALOR, DATA) VALUES (31, 31, 1, '000777', 50, TRUNC(SYSDATE))",
           "INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
           " VALOR_LIQUIDO, DATA) VALUES (41, 1, 6, 50, 50, TRUNC(SYSDATE))",
           "INSERT INTO ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (1, 41, 31)",
           "UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 0 WHERE SEQUENCIAL_TITULO_RECEBER = 1",
           // A conversion of title 1 into a new one of 80: its origin's settlement row has the conversion type.
           "INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_CLIENTE,"
           " DATA_VENCIMENTO, VALOR, ORIGEM) VALUES (60, 1, 1, 'NPR60', 10, DATE '2027-06-01', 80, 'D')",
           "INSERT INTO ZORDA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE) VALUES (3, TRUNC(SYSDATE), 10)",
           "INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (1, 3, 1)",
           "INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (2, 3, 60)",
           "INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
           " VALOR_LIQUIDO, DATA) VALUES (502, 1, 7, 80, 80, TRUNC(SYSDATE))",
       })
    host.execute(QString::fromUtf8(sql));
  abreLiquidados();
  EXPECT_EQ(tela->DBLookupComboBox_TipoBaixa->Text(), QStringLiteral("<Todos>"));
  // The direct branch never lists the conversion type's row: it comes as the conversion.
  EXPECT_EQ(movimento(), (QStringList{QStringLiteral("CONV.|3|80"), QStringLiteral("DEP|D9|205"), QStringLiteral("P R E|000777|50"),
                                      QStringLiteral("T I T|R1|100")}))
      << movimento().join(u';').toStdString();
  EXPECT_EQ(tela->lblValorTotal->Caption(), QStringLiteral("435,00"));
  EXPECT_EQ(tela->lblQuantidade->Caption(), QStringLiteral("4"));
  EXPECT_TRUE(tela->B_CancelarMovimento->isEnabled());
  ASSERT_TRUE(vaiPara("DEP"));
  EXPECT_EQ(detalhes(), (QStringList{QStringLiteral("R2|102.5"), QStringLiteral("R5|102.5")}));
  EXPECT_TRUE(tela->B_CancelarDetalhe->isEnabled());
  EXPECT_TRUE(tela->B_ImprimeLiquidado->isHidden());
  ASSERT_TRUE(vaiPara("CONV."));
  EXPECT_EQ(detalhes(), (QStringList{QStringLiteral("R1|100"), QStringLiteral("R1|80")}));
  EXPECT_FALSE(tela->B_ModificaLiquidado->isEnabled());
  EXPECT_FALSE(tela->B_CancelarDetalhe->isEnabled());
  ASSERT_TRUE(vaiPara("P R E"));
  EXPECT_EQ(detalhes(), QStringList{QStringLiteral("R1|50")});

  // One title out of the bank receipt: the movement keeps the net amount of the other; the last one out
  // deletes the movement.
  ASSERT_TRUE(vaiPara("DEP"));
  tela->B_CancelarDetalheClick(tela->B_CancelarDetalhe);
  EXPECT_EQ(committed(QStringLiteral("SELECT VALOR FROM ZORDA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9")), QStringLiteral("102,5"));
  EXPECT_EQ(committed(QStringLiteral("SELECT VALOR_RECEBIDO || '|' || NVL(TO_CHAR(DATA_BAIXA), '-') FROM ZORDA_FIN.TITULO_RECEBER"
                                     " WHERE SEQUENCIAL_TITULO_RECEBER = 2")),
            QStringLiteral("0|-"));
  EXPECT_EQ(detalhes(), QStringList{QStringLiteral("R5|102.5")});
  tela->B_CancelarDetalheClick(tela->B_CancelarDetalhe);
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.MOVIMENTO_BANCARIO")), QStringLiteral("0"));

  // Cancelling the cheque (its package removes what hangs on it) and the cash receipt.
  for (const char* especie : {"P R E", "T I T"}) {
    ASSERT_TRUE(vaiPara(especie)) << especie;
    ScriptedMessages m;
    m.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mrYes);
    tela->B_CancelarMovimentoClick(tela->B_CancelarMovimento);
    EXPECT_EQ(m.verify(), QString());
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CHEQUE_PRE")), QStringLiteral("0"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE")), QStringLiteral("0"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_FATURA")), QStringLiteral("1"));
  EXPECT_EQ(movimento(), QStringList{QStringLiteral("CONV.|3|80")});
  // The conversion's promissory notes: one per destination title.
  ASSERT_TRUE(vaiPara("CONV."));
  EXPECT_FALSE(tela->B_ImprimeLiquidado->isHidden());
  zorda::printing::ScriptedPrintDialogs dialogos;
  tela->B_ImprimeLiquidado->Click();
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  QStringList numeros;
  for (const auto& pg : dialogos.reportPreviews.at(0)->pages)
    for (const auto* i : pg.findAll(QStringLiteral("NUMERO_TITULO")))
      numeros << i->text;
  EXPECT_EQ(numeros, QStringList{QStringLiteral("NPR60")});
}

// One title paid by two cheques, cancelled from the list one cheque at a time: the first cancellation is
// committed and leaves the other cheque listed with its receipt less the cancelled value; the second
// removes the receipt.
TEST_F(Liquidados, UmTituloDoisChequesCanceladosPelaTela) {
  for (const char* sql : {
           "DELETE FROM ZORDA_FIN.RECEBIMENTO_FATURA",
           "INSERT INTO ZORDA_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, NUMERO_CHEQUE, VALOR, DATA) VALUES (31, 31, 1, '000031', 30, TRUNC(SYSDATE))",
           "INSERT INTO ZORDA_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, NUMERO_CHEQUE, VALOR, DATA) VALUES (32, 32, 1, '000032', 70, TRUNC(SYSDATE))",
           "INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
           " VALOR_LIQUIDO, DATA) VALUES (41, 1, 6, 100, 100, TRUNC(SYSDATE))",
           "INSERT INTO ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (1, 41, 31)",
           "INSERT INTO ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (2, 41, 32)",
       })
    host.execute(QString::fromUtf8(sql));
  abreLiquidados();
  EXPECT_TRUE(movimento().contains(QStringLiteral("P R E|000031|30"))) << movimento().join(u';').toStdString();
  EXPECT_TRUE(movimento().contains(QStringLiteral("P R E|000032|70")));
  ASSERT_TRUE(tela->Q_Baixa.locate(QStringLiteral("DOCUMENTO"), QStringLiteral("000031")));
  EXPECT_EQ(detalhes(), QStringList{QStringLiteral("R1|100")});
  {
    ScriptedMessages m;
    m.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mrYes);
    tela->B_CancelarMovimentoClick(tela->B_CancelarMovimento);
    EXPECT_EQ(m.verify(), QString());
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT R.VALOR_BRUTO || '|' || R.VALOR_LIQUIDO || '|' || L.SEQUENCIAL_CHEQUE_PRE"
                                     " FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE R, ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE L"
                                     " WHERE L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE")),
            QStringLiteral("70|70|32"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CHEQUE_PRE")), QStringLiteral("1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1 AND DATA_BAIXA IS NULL")),
            QStringLiteral("1"));
  EXPECT_FALSE(movimento().contains(QStringLiteral("P R E|000031|30")));
  EXPECT_TRUE(movimento().contains(QStringLiteral("P R E|000032|70"))) << movimento().join(u';').toStdString();
  ASSERT_TRUE(tela->Q_Baixa.locate(QStringLiteral("DOCUMENTO"), QStringLiteral("000032")));
  EXPECT_EQ(detalhes(), QStringList{QStringLiteral("R1|70")});
  {
    ScriptedMessages m;
    m.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mrYes);
    tela->B_CancelarMovimentoClick(tela->B_CancelarMovimento);
    EXPECT_EQ(m.verify(), QString());
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE")), QStringLiteral("0"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CHEQUE_PRE")), QStringLiteral("0"));
  EXPECT_FALSE(movimento().join(u';').contains(QStringLiteral("P R E")));
}

// Two titles paid together by two cheques (the record dialog's "Novo" allows a second cheque for them):
// cancelling the cheque of 150 takes 150 off the receipts, not 150 off each; the receipt it used up goes
// with its links and the cheque of 50 keeps paying the other title.
TEST_F(Liquidados, DoisTitulosDoisChequesCancelaUm) {
  for (const char* sql : {
           "DELETE FROM ZORDA_FIN.RECEBIMENTO_FATURA",
           "DELETE FROM ZORDA_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 2",
           "INSERT INTO ZORDA_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, NUMERO_CHEQUE, VALOR, DATA) VALUES (31, 31, 1, '000031', 150, TRUNC(SYSDATE))",
           "INSERT INTO ZORDA_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, NUMERO_CHEQUE, VALOR, DATA) VALUES (32, 32, 1, '000032', 50, TRUNC(SYSDATE))",
           "INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
           " VALOR_LIQUIDO, DATA) VALUES (41, 1, 6, 100, 100, TRUNC(SYSDATE))",
           "INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
           " VALOR_LIQUIDO, DATA) VALUES (42, 2, 6, 100, 100, TRUNC(SYSDATE))",
           "INSERT INTO ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (1, 41, 31)",
           "INSERT INTO ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (2, 41, 32)",
           "INSERT INTO ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (3, 42, 31)",
           "INSERT INTO ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (4, 42, 32)",
       })
    host.execute(QString::fromUtf8(sql));
  abreLiquidados();
  ASSERT_TRUE(tela->Q_Baixa.locate(QStringLiteral("DOCUMENTO"), QStringLiteral("000031")));
  {
    ScriptedMessages m;
    m.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mrYes);
    tela->B_CancelarMovimentoClick(tela->B_CancelarMovimento);
    EXPECT_EQ(m.verify(), QString());
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(R.SEQUENCIAL_TITULO_RECEBER || ':' || R.VALOR_BRUTO || '/' || R.VALOR_LIQUIDO || '/' ||"
                                     " L.SEQUENCIAL_CHEQUE_PRE, ';') WITHIN GROUP (ORDER BY R.ID_RECEBIMENTO_TITULO_CHEQUE)"
                                     " FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE R, ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE L"
                                     " WHERE L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE")),
            QStringLiteral("2:50/50/32"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE")), QStringLiteral("1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1) || '|' || ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(2)"
                                  " FROM DUAL")),
            QStringLiteral("100|50"));
  ASSERT_TRUE(tela->Q_Baixa.locate(QStringLiteral("DOCUMENTO"), QStringLiteral("000032")));
  EXPECT_EQ(detalhes(), QStringList{QStringLiteral("R2|50")});
}

// Without the cancel permission both cancel buttons stay off; a type chosen lists only its settlements.
TEST_F(Liquidados, SemPermissaoETipoEscolhido) {
  host.execute(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET CANCELAR_LIQUIDACAO = 0"));
  abreLiquidados();
  EXPECT_FALSE(tela->B_CancelarMovimento->isEnabled());
  ASSERT_TRUE(vaiPara("DEP"));
  EXPECT_FALSE(tela->B_CancelarDetalhe->isEnabled());
  EXPECT_TRUE(tela->B_ModificaLiquidado->isEnabled());
  tela->DBLookupComboBox_TipoBaixa->setText(QStringLiteral("Banco"));
  tela->SpeedButton1->Click();
  EXPECT_EQ(movimento(), QStringList{QStringLiteral("DEP|D9|205")});
}

// In returns mode a cancellation is not committed by the screen.
TEST_F(Liquidados, ModoDevolucaoNaoGravaOCancelamento) {
  PreparaTabelaTrabalho();
  consultaDaDevolucao();
  host.startTransaction();
  abreDevolucao(false);
  ASSERT_TRUE(tela->Q_Titulo_Aberto.locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 4));
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_EMPRESA_LOCAL = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 1"));
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 1"));
  tela->AdrockDateTimeEdit1->setDate(QDate::currentDate());
  tela->AdrockDateTimeEdit2->setDate(QDate::currentDate());
  tela->PageControl1->setActivePage(tela->TabLiquidados);
  tela->PageControl1Change(tela->PageControl1);
  ASSERT_TRUE(vaiPara("T I T"));
  ScriptedMessages m;
  m.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mrYes);
  tela->B_CancelarMovimentoClick(tela->B_CancelarMovimento);
  EXPECT_EQ(m.verify(), QString());
  EXPECT_TRUE(host.inTransaction());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_FATURA")), QStringLiteral("0"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_FATURA")), QStringLiteral("1"));
  host.rollback();
  F_Devolucao_Mercadoria_Corrente = nullptr;
}

// "&Modifica" of a settled title changes only its account keys: the amounts are shown read-only and the
// settlement row keeps them, for a direct and for a bank receipt.
TEST_F(Liquidados, ModificaGravaSoAsContas) {
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.RECEBIMENTO_FATURA SET ACRESCIMO1 = 5 WHERE SEQUENCIAL_RECEBIMENTO_FATURA = 501"));
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.RECEBIMENTO_TITULO SET ACRESCIMO1 = 2.5 WHERE SEQUENCIAL_TITULO_RECEBER = 5"));
  abreLiquidados();
  for (const char* especie : {"T I T", "DEP"}) {
    ASSERT_TRUE(vaiPara(especie));
    if (QLatin1String(especie) == QLatin1String("DEP"))
      tela->DS_Detalhe.dataSet()->last();  // title 5
    ASSERT_TRUE(tela->B_ModificaLiquidado->isEnabled());
    ScriptedMessages m;
    m.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [](TForm& f) {
      auto& r = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
      EXPECT_FALSE(r.edBruto->isEnabled());
      EXPECT_FALSE(r.edLiquido->isEnabled());
      EXPECT_FALSE(r.edAcrescimo1->isEnabled());
      r.MainTable->edit();
      r.MainTable->fieldByName(QStringLiteral("CONTA_CA1")).setValue(3101);
      r.MainTable->fieldByName(QStringLiteral("VALOR_LIQUIDO")).setValue(1);
      r.B_GravaClick(r.B_Grava);
    });
    tela->B_ModificaLiquidado->Click();
    EXPECT_EQ(m.verify(), QString()) << especie;
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT CONTA_ACRESCIMO1 || '|' || VALOR_LIQUIDO FROM ZORDA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_RECEBIMENTO_FATURA = 501")),
            QStringLiteral("901|100"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER || '|' || NVL(CONTA_ACRESCIMO1, 0) || '|' || VALOR_LIQUIDO"
                                     " FROM ZORDA_FIN.RECEBIMENTO_TITULO ORDER BY 1")),
            QStringLiteral("2|0|102.5"));
  EXPECT_EQ(committed(QStringLiteral("SELECT NVL(CONTA_ACRESCIMO1, 0) || '|' || VALOR_LIQUIDO FROM ZORDA_FIN.RECEBIMENTO_TITULO"
                                     " WHERE SEQUENCIAL_TITULO_RECEBER = 5")),
            QStringLiteral("901|102.5"));
}

// The conversion: each new destination proposes what is left of the origin total (the whole first, 0
// once reached), starts without species when there is no "NPR", the totals are compared at two decimals,
// "OK" records the header and one item per origin and destination title (the origins no longer open),
// and "Cancela" deletes the destinations saved meanwhile.
class Conversao : public Recebimento {
 protected:
  void SetUp() override {
    Recebimento::SetUp();
    for (const char* sql : {"INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (7, 'Conversao', 'V', 1)",
                            "INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'Receitas', 'R')",
                            "INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (2, 'Despesas', 'D')",
                            "INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (11, 'Vendas', 1)",
                            "INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (12, 'Fretes', 2)",
                            "UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_EMPENHO = 11"})
      host.execute(QString::fromUtf8(sql));
  }
  void converte(const std::function<void(TF_Recebimento_Titulo_Conversao&)>& dialogo) {
    abreTela();
    digitaChave(1);
    digitaChave(5);
    tela->Edit3->setText(QStringLiteral("7"));
    tela->Edit3Exit();
    tela->DBGrid3->selectRow(0, true);
    tela->DBGrid3->selectRow(1, true);
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Conversao"), [&](TForm& f) { dialogo(dynamic_cast<TF_Recebimento_Titulo_Conversao&>(f)); });
    tela->B_BaixarClick(tela->B_Baixar);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // "Adiciona": the editor shows the proposal; `valor` (when not negative) is saved instead.
  static double adiciona(TF_Recebimento_Titulo_Conversao& d, double valor, QString* especie = nullptr, int empenho = 11) {
    double proposto = -1;
    ScriptedMessages dentro;
    dentro.expectModal(QStringLiteral("TF_Recebimento_Titulo_Conversao_Detalhe"), [&](TForm& f) {
      auto& r = dynamic_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(f);
      zorda::data::Query& q = *r.MainTable;
      proposto = q.fieldByName(QStringLiteral("VALOR")).asFloat();
      if (especie)
        *especie = q.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString();
      if (valor >= 0)
        q.fieldByName(QStringLiteral("VALOR")).setValue(valor);
      q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(empenho);
      q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(QDateTime(QDate(2027, 9, 1), QTime(0, 0)));
      r.B_GravaClick(r.B_Grava);
    });
    d.B_Adiciona->Click();
    EXPECT_EQ(dentro.verify(), QString());
    return proposto;
  }
};

TEST_F(Conversao, PropostasOkEOrigensFechadas) {
  converte([this](TF_Recebimento_Titulo_Conversao& d) {
    EXPECT_EQ(d.lblCliente->Caption(), QStringLiteral("10 - Cliente Abc"));
    EXPECT_EQ(d.lblTotalOrigem->Caption(), QStringLiteral("200,00"));
    QString especie = QStringLiteral("?");
    EXPECT_DOUBLE_EQ(adiciona(d, 150, &especie), 200);
    EXPECT_EQ(especie, QString());  // no "NPR" species
    EXPECT_DOUBLE_EQ(adiciona(d, -1), 50);
    EXPECT_EQ(d.lblTotalDestino->Caption(), QStringLiteral("200,00"));
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE ORIGEM = 'D' AND SEQUENCIAL_TITULO_RECEBER > 5")),
              QStringLiteral("2"));
    // The note of the current destination prints before OK, once saved.
    zorda::printing::ScriptedPrintDialogs dialogos;
    d.B_Imprime->Click();
    ASSERT_EQ(dialogos.reportPreviews.size(), 1);
    EXPECT_EQ(dialogos.reportPreviews.at(0)->pages.size(), 1);
    d.B_OKClick(d.B_OK);
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) || '|' || MIN(CODIGO_CLIENTE) FROM ZORDA_FIN.CONVERSAO_TITULO_RECEBER")), QStringLiteral("1|10"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(SEQUENCIAL_TITULO_ORIGEM) || '|' || COUNT(SEQUENCIAL_TITULO_DESTINO) FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER")),
            QStringLiteral("2|2"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1) + ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(5) FROM DUAL")),
            QStringLiteral("0"));
}

// The new destination's proposal is what the origins hold beyond the destinations, on the decimals:
// 1,13 less 0,57 proposes 0,56 (in binary 0,5599999999999999), and the totals then agree.
TEST_F(Conversao, PropostaNosDecimais) {
  struct Caso {
    double origem1, origem5;
    std::vector<double> destinos;
    double proposta;
    const char* total;
  } casos[] = {{1.00, 0.13, {0.57}, 0.56, "1,13"},
               {1.00, 1.01, {0.57, 1.13}, 0.31, "2,01"},
               {4.00, 0.35, {0.57, 1.13, 1.14}, 1.51, "4,35"},
               {1000.00, 0.10, {0.57, 1.13, 4.35}, 994.05, "1.000,10"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.total);
    host.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR = %1 WHERE SEQUENCIAL_TITULO_RECEBER = 1").arg(c.origem1, 0, 'f', 2));
    host.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR = %1 WHERE SEQUENCIAL_TITULO_RECEBER = 5").arg(c.origem5, 0, 'f', 2));
    converte([&](TF_Recebimento_Titulo_Conversao& d) {
      for (double v : c.destinos)
        adiciona(d, v);
      EXPECT_EQ(adiciona(d, -1), c.proposta);
      EXPECT_EQ(d.lblTotalDestino->Caption(), QString::fromLatin1(c.total));
    });
  }
}

// A conversion recorded on the screen settles its origin titles with a receipt of the conversion type
// for what each still owed, dated on the conversion's day, so it shows in "Títulos Liquidados";
// cancelling it there takes those receipts back and the origins are open again.
TEST_F(Conversao, OrigensBaixadasPelaConversaoEReabertasNoCancelamento) {
  host.execute(QStringLiteral("DELETE FROM ZORDA_RH.FUNCIONARIO WHERE TRIM(USERNAME) = TRIM(USER)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CANCELAR_LIQUIDACAO) SELECT 9001, 'Caixa', USER, 1 FROM DUAL"));
  // Title 5 had 30 received in cash two days ago: the conversion settles the 70 left.
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA,"
                              " VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (701, 5, 1, 30, 30, TRUNC(SYSDATE) - 2)"));
  converte([](TF_Recebimento_Titulo_Conversao& d) {
    adiciona(d, -1);
    d.B_OKClick(d.B_OK);
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(F.SEQUENCIAL_TITULO_RECEBER || ':' || F.VALOR_BRUTO || ':' || F.VALOR_LIQUIDO || ':'"
                                     " || (TRUNC(SYSDATE) - TRUNC(F.DATA)), ',') WITHIN GROUP (ORDER BY F.SEQUENCIAL_TITULO_RECEBER)"
                                     " FROM ZORDA_FIN.RECEBIMENTO_FATURA F WHERE F.CODIGO_TIPO_BAIXA = 7")),
            QStringLiteral("1:100:100:0,5:70:70:0"));
  EXPECT_EQ(estadoBaixa(1), QStringLiteral("0|100|U|7"));
  EXPECT_EQ(estadoBaixa(5), QStringLiteral("0|100|U|7"));

  tela->AdrockDateTimeEdit1->setDate(QDate::currentDate().addDays(-1));
  tela->AdrockDateTimeEdit2->setDate(QDate::currentDate());
  tela->PageControl1->setActivePage(tela->TabLiquidados);
  tela->PageControl1Change(tela->PageControl1);
  ASSERT_TRUE(tela->Q_Baixa.locate(QStringLiteral("ESPECIE"), QStringLiteral("CONV.")));
  EXPECT_EQ(tela->Q_Baixa.fieldByName(QStringLiteral("VALOR")).asFloat(), 170);
  {
    ScriptedMessages m;
    m.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mrYes);
    tela->B_CancelarMovimentoClick(tela->B_CancelarMovimento);
    EXPECT_EQ(m.verify(), QString());
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_FATURA WHERE CODIGO_TIPO_BAIXA = 7")), QStringLiteral("0"));
  EXPECT_EQ(estadoBaixa(1), QStringLiteral("-|0|-|-"));
  EXPECT_EQ(estadoBaixa(5), QStringLiteral("-|0|-|-"));
  EXPECT_EQ(committed(QStringLiteral("SELECT ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1) || '|' || ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(5)"
                                     " FROM DUAL")),
            QStringLiteral("100|70"));
}

TEST_F(Conversao, TotaisEGrupoDoEmpenhoECancela) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (9, 'NPR', 'Promissoria')"));
  converte([this](TF_Recebimento_Titulo_Conversao& d) {
    // An expense code outside a revenue or non-operating group is refused.
    {
      ScriptedMessages dentro;
      dentro.expectModal(QStringLiteral("TF_Recebimento_Titulo_Conversao_Detalhe"), [](TForm& f) {
        auto& r = dynamic_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(f);
        r.MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(12);
        ScriptedMessages m;
        m.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"));
        EXPECT_THROW(r.B_GravaClick(r.B_Grava), EAbort);
        EXPECT_EQ(m.verify(), QString());
        r.MainTable->cancel();
        r.setModalResult(mrCancel);
      });
      d.B_Adiciona->Click();
      EXPECT_EQ(dentro.verify(), QString());
    }
    QString especie;
    adiciona(d, 200.004, &especie);
    EXPECT_EQ(especie, QStringLiteral("NPR"));
    EXPECT_DOUBLE_EQ(adiciona(d, 0.01), 0);  // the total is reached: 0 proposed
    ScriptedMessages m;
    m.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\rProcessamento Cancelado."));
    d.B_OKClick(d.B_OK);
    EXPECT_EQ(m.verify(), QString());
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER > 5")), QStringLiteral("2"));
    d.B_CancelaClick(d.B_Cancela);
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER > 5")), QStringLiteral("0"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CONVERSAO_TITULO_RECEBER")), QStringLiteral("0"));
  EXPECT_EQ(listados(), (QList<int>{1, 5}));
}

// Wrapping by the font's metrics: words stay whole, a line takes what fits its width.
TEST(NotaPromissoria, QuebraLinhas) {
  const QFont f(QStringLiteral("Arial"), 10);
  EXPECT_EQ(quebraLinhas(QStringLiteral("um  dois tres"), f, 100), QStringList{QStringLiteral("um dois tres")});
  EXPECT_EQ(quebraLinhas(QStringLiteral("um dois tres"), f, 0.5), (QStringList{QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("tres")}));
  const QStringList l = quebraLinhas(QString(QStringLiteral("x *")).repeated(200), f, 50);
  ASSERT_GT(l.size(), 2);
  EXPECT_GT(l.at(0).size(), 10);
}

// The note of a title: due date and amount in words, each first line beginning the text and the rest
// padded with " *", payee and issuer, and the linked settled titles with the "referente" caption on the
// first line only; a note without links prints the header alone.
TEST_F(Conversao, NotaPromissoriaDoTitulo) {
  for (const char* sql : {"UPDATE ZORDA_FIS.EMPRESA SET CIDADE = 'Cuiabá', UF = 'MT', CGC = '11.222.333/0001-81' WHERE CODIGO_EMPRESA = 1",
                          "UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR = 1015.5, DATA_EMISSAO = DATE '2026-12-01' WHERE SEQUENCIAL_TITULO_RECEBER = 1",
                          "INSERT INTO ZORDA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR) VALUES (9, 71, SYSDATE, 1)",
                          "INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO, VALOR_LIQUIDO,"
                          " ID_RECEBIMENTO_TITULO) VALUES (9, 2, 100, 90, 71)",
                          "INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO, VALOR_LIQUIDO,"
                          " ID_RECEBIMENTO_TITULO) VALUES (9, 5, 100, 80, 72)",
                          "INSERT INTO ZORDA_FIN.LINK_RECEBIMENTO_NOTA (SEQUENCIAL_TITULO_RECEBER, ID_RECEBIMENTO_TITULO) VALUES (1, 71)",
                          "INSERT INTO ZORDA_FIN.LINK_RECEBIMENTO_NOTA (SEQUENCIAL_TITULO_RECEBER, ID_RECEBIMENTO_TITULO) VALUES (1, 72)"})
    host.execute(QString::fromUtf8(sql));
  zorda::printing::ScriptedPrintDialogs dialogos;
  imprimeNotasPromissorias(&app, {1, 5});
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  const auto& paginas = dialogos.reportPreviews.at(0)->pages;
  ASSERT_GE(paginas.size(), 1);
  const zorda::printing::ReportPage& p = paginas.at(0);
  EXPECT_NEAR(p.size.width(), 210.08, 0.01);
  EXPECT_NEAR(p.size.height(), 137.58, 0.01);
  auto textos = [&](const char* nome) {
    QStringList out;
    for (const auto& pg : paginas)
      for (const auto* i : pg.findAll(QLatin1String(nome)))
        out << i->text;
    return out;
  };
  ASSERT_EQ(textos("MES_VENCIMENTO").size(), 2);
  EXPECT_EQ(textos("MES_VENCIMENTO").at(0), QString::fromUtf8("Março"));
  EXPECT_EQ(textos("DIA_VENCIMENTO").at(0), QStringLiteral("10"));
  EXPECT_EQ(textos("VALOR").at(0), QStringLiteral("R$1.015,50"));
  const QString data1 = textos("QRLabelDataLinha1").at(0);
  EXPECT_TRUE(data1.startsWith(QString::fromUtf8("dez dia(s) do mês de Março do ano de dois mil e vinte e sete * *"))) << data1.left(90).toStdString();
  EXPECT_TRUE(textos("QRLabelDataLinha2").at(0).startsWith(QStringLiteral("* * *")));
  zorda::printing::TExtenso e;
  e.Value = 1015.5;
  EXPECT_TRUE(textos("QRLabelValorLinha1").at(0).startsWith(e.Text() + QStringLiteral(" * *"))) << textos("QRLabelValorLinha1").at(0).left(90).toStdString();
  EXPECT_TRUE(textos("QRLabelValorLinha2").at(0).startsWith(QStringLiteral("* * *")));
  EXPECT_EQ(textos("DATA_EMISSAO").at(0), QString::fromUtf8("Cuiabá/MT, 01/12/2026"));
  EXPECT_EQ(textos("RAZAO_SOCIAL_CLIENTE").at(0), QStringLiteral("Cliente Abc"));
  // Title 1 lists its two linked receipts, the caption on the first only; title 5 none.
  EXPECT_EQ(textos("NUMERO_TITULO"), (QStringList{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R5"), QStringLiteral("R5")}));
  EXPECT_EQ(textos("VALOR_LIQUIDO"), (QStringList{QStringLiteral("90,00"), QStringLiteral("80,00")}));
  EXPECT_EQ(textos("QRLabelReferente").size(), 1);
  EXPECT_EQ(textos("QRLabelNumeroTitulo").size(), 2);
}

// F3 on the destination's species opens its lookup; the chosen code and its description fill the title.
TEST_F(Conversao, PesquisaDaEspecie) {
  zorda::framework::F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
  converte([](TF_Recebimento_Titulo_Conversao& d) {
    ScriptedMessages dentro;
    dentro.expectModal(QStringLiteral("TF_Recebimento_Titulo_Conversao_Detalhe"), [](TForm& f) {
      auto& r = dynamic_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(f);
      ScriptedMessages pesquisa;
      pesquisa.expectModal(QStringLiteral("TF_PesquisaGlobal"), [](TForm&) {
        auto& p = *zorda::framework::F_PesquisaGlobal;
        p.Query.first();
        p.B_OK->Click();
      });
      int key = VK_F3;
      r.edEspecie->OnKeyDown(r.edEspecie, key, Qt::NoModifier);
      EXPECT_EQ(pesquisa.verify(), QString());
      EXPECT_EQ(r.MainTable->fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString(), QStringLiteral("DUP"));
      EXPECT_EQ(r.MainTable->fieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).asString(), QStringLiteral("Duplicata"));
      r.MainTable->cancel();
      r.setModalResult(mrCancel);
    });
    d.B_Adiciona->Click();
    EXPECT_EQ(dentro.verify(), QString());
    d.B_CancelaClick(d.B_Cancela);
  });
  zorda::framework::F_PesquisaGlobal->Free();
  zorda::framework::F_PesquisaGlobal = nullptr;
}

// A cheque whose package call fails halfway (the cheque is still referenced) leaves everything as it was:
// standalone the transaction goes back, in returns mode only the cancellation (the caller's change stays).
TEST_F(Liquidados, ChequeQueNaoSaiVoltaAtras) {
  for (const char* sql : {
           "INSERT INTO ZORDA_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, NUMERO_CHEQUE, VALOR, DATA) VALUES (31, 31, 1, '000777', 50, TRUNC(SYSDATE))",
           "INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
           " VALOR_LIQUIDO, DATA) VALUES (41, 1, 6, 50, 50, TRUNC(SYSDATE))",
           "INSERT INTO ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (1, 41, 31)",
           "UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 0 WHERE SEQUENCIAL_TITULO_RECEBER = 1",
           "CREATE TABLE ZORDA_FIN.DEPOSITO_CHEQUE_TESTE (ID NUMBER(10) NOT NULL, ID_CHEQUE_PRE NUMBER(10),"
           " CONSTRAINT PK_DEPOSITO_CHEQUE_TESTE PRIMARY KEY (ID), CONSTRAINT FK_DEPOSITO_CHEQUE_TESTE FOREIGN KEY (ID_CHEQUE_PRE)"
           " REFERENCES ZORDA_FIN.CHEQUE_PRE (ID_CHEQUE_PRE))",
           "INSERT INTO ZORDA_FIN.DEPOSITO_CHEQUE_TESTE (ID, ID_CHEQUE_PRE) VALUES (1, 31)",
       })
    host.execute(QString::fromUtf8(sql));
  auto cancela = [this] {
    ASSERT_TRUE(vaiPara("P R E"));
    ScriptedMessages m;
    m.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mrYes);
    EXPECT_ANY_THROW(tela->B_CancelarMovimentoClick(tela->B_CancelarMovimento));
    EXPECT_EQ(m.verify(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE")), QStringLiteral("1"));
  };
  abreLiquidados();
  cancela();
  EXPECT_FALSE(host.inTransaction());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE")), QStringLiteral("1"));
  F_Recebimento_Titulo = nullptr;
  tela->Free();
  tela = nullptr;

  PreparaTabelaTrabalho();
  consultaDaDevolucao();
  host.startTransaction();
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET OBSERVACAO = 'devolucao' WHERE SEQUENCIAL_TITULO_RECEBER = 4"));
  abreDevolucao(false);
  // The settled list follows the local of the current open title (4, of local 2).
  ASSERT_TRUE(tela->Q_Titulo_Aberto.locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 4));
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_EMPRESA = 2, CODIGO_EMPRESA_LOCAL = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 1"));
  tela->AdrockDateTimeEdit1->setDate(QDate::currentDate().addDays(-1));
  tela->AdrockDateTimeEdit2->setDate(QDate::currentDate());
  tela->PageControl1->setActivePage(tela->TabLiquidados);
  tela->PageControl1Change(tela->PageControl1);
  cancela();
  EXPECT_TRUE(host.inTransaction());
  EXPECT_EQ(scalar(QStringLiteral("SELECT OBSERVACAO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 4")), QStringLiteral("devolucao"));
  host.rollback();
  F_Devolucao_Mercadoria_Corrente = nullptr;
}

// A failure while recording the conversion goes back to where "OK" started: the second "OK" records one
// header and its items once.
TEST_F(Conversao, OkQueFalhaGravaUmaVez) {
  converte([this](TF_Recebimento_Titulo_Conversao& d) {
    adiciona(d, 200);
    // The item key the destination would take is already used: the third item insert fails.
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE) VALUES (99, NULL, 10)"));
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO) VALUES (3, 99)"));
    EXPECT_ANY_THROW(d.B_OKClick(d.B_OK));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CONVERSAO_TITULO_RECEBER")), QStringLiteral("1"));
    host.execute(QStringLiteral("DELETE FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER"));
    host.execute(QStringLiteral("DELETE FROM ZORDA_FIN.CONVERSAO_TITULO_RECEBER"));
    d.B_OKClick(d.B_OK);
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CONVERSAO_TITULO_RECEBER")), QStringLiteral("1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(SEQUENCIAL_TITULO_ORIGEM) || '|' || COUNT(SEQUENCIAL_TITULO_DESTINO) FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER")),
            QStringLiteral("2|1"));
}

// Returns mode: the destinations saved, an origin removed and "OK" all stay in the return's transaction;
// "Cancela" takes back only the dialog's own work. The caller's pending change survives both.
TEST_F(Conversao, ModoDevolucaoNaoGrava) {
  PreparaTabelaTrabalho();
  consultaDaDevolucao();
  host.startTransaction();
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET OBSERVACAO = 'devolucao' WHERE SEQUENCIAL_TITULO_RECEBER = 4"));
  abreDevolucao(false);
  for (bool ok : {false, true}) {
    tela->Edit3->setText(QStringLiteral("7"));
    tela->Edit3Exit();
    zorda::data::Query& a = tela->Q_Titulo_Aberto;
    int linha = 0;
    for (a.first(); !a.eof(); a.next(), ++linha) {
      const int k = a.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger();
      if (k == 1 || k == 5)
        tela->DBGrid3->selectRow(tela->DBGrid3->rowOfRecNo(a.recNo()), true);
    }
    ASSERT_TRUE(a.locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 1));  // the current row is one of them
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Conversao"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Recebimento_Titulo_Conversao&>(f);
      EXPECT_EQ(d.lblTotalOrigem->Caption(), QStringLiteral("200,00"));
      {
        ScriptedMessages m;
        m.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
        d.B_ExcluiOrigem->Click();
        EXPECT_EQ(m.verify(), QString());
      }
      EXPECT_EQ(d.lblTotalOrigem->Caption(), QStringLiteral("100,00"));
      EXPECT_DOUBLE_EQ(adiciona(d, -1), 100);
      EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER > 5")), QStringLiteral("1"));
      if (ok)
        d.B_OKClick(d.B_OK);
      else
        d.B_CancelaClick(d.B_Cancela);
    });
    tela->B_BaixarClick(tela->B_Baixar);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_TRUE(host.inTransaction());
    EXPECT_EQ(scalar(QStringLiteral("SELECT OBSERVACAO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 4")), QStringLiteral("devolucao"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER > 5")),
              ok ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CONVERSAO_TITULO_RECEBER")), ok ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(SEQUENCIAL_TITULO_ORIGEM) || '|' || COUNT(SEQUENCIAL_TITULO_DESTINO) FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER")),
              ok ? QStringLiteral("1|1") : QStringLiteral("0|0"));
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER > 5")), QStringLiteral("0"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CONVERSAO_TITULO_RECEBER")), QStringLiteral("0"));
  host.rollback();
  F_Devolucao_Mercadoria_Corrente = nullptr;
}

// Returns mode: "Exclui" of the bank dialog keeps the deletion cached (the work table still holds both
// rows) until "OK" applies it; the receipt then covers the title left, nothing committed.
TEST_F(Recebimento, ModoDevolucaoBancoExcluiAteOOk) {
  PreparaTabelaTrabalho();
  consultaDaDevolucao();
  host.startTransaction();
  abreDevolucao(false);
  tela->Edit3->setText(QStringLiteral("2"));
  tela->Edit3Exit();
  zorda::data::Query& a = tela->Q_Titulo_Aberto;
  int linha = 0;
  for (a.first(); !a.eof(); a.next(), ++linha) {
    const int k = a.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger();
    if (k == 1 || k == 2)
      tela->DBGrid3->selectRow(tela->DBGrid3->rowOfRecNo(a.recNo()), true);
  }
  ASSERT_TRUE(a.locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 1));  // the current row is one of them
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco"), [this](TForm& f) {
    auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco&>(f);
    ASSERT_TRUE(d.B_Exclui->isEnabled());
    ScriptedMessages m;
    m.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    d.B_Exclui->Click();
    EXPECT_EQ(m.verify(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM WORK_RECEBIMENTO")), QStringLiteral("2"));
    EXPECT_EQ(d.Label9->Caption(), QStringLiteral("102,50"));  // the title left: 100 + fine 2 + a day's interest 0.5
    d.B_OKClick(d.B_OK);
  });
  tela->B_BaixarClick(tela->B_Baixar);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(host.inTransaction());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM WORK_RECEBIMENTO")), QStringLiteral("1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || '|' || MIN(R.SEQUENCIAL_TITULO_RECEBER) || '|' || SUM(R.VALOR_LIQUIDO) || '|' || MIN(M.VALOR)"
                                  " FROM ZORDA_FIN.RECEBIMENTO_TITULO R, ZORDA_FIN.MOVIMENTO_BANCARIO M"
                                  " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO")),
            QStringLiteral("1|2|102,5|102,5"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.MOVIMENTO_BANCARIO")), QStringLiteral("0"));
  host.rollback();
  F_Devolucao_Mercadoria_Corrente = nullptr;
}

// The record dialog's accounting-account lookups: F3 in an account edit offers the accounts of the local
// company (not another company's) and puts the chosen number in the field with its description; an account
// the parameters do not allow has its button off.
TEST_F(Recebimento, DetalhePesquisaDaContaContabil) {
  for (const char* sql : {"INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (903, 'Multas recebidas', 3102, 1)",
                          "INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (904, 'Juros da filial', 3103, 2)",
                          "UPDATE ZORDA_FIN.PARAMETROS SET REC_ACRESCIMO1_PERMITE_CONTA = 1, REC_DESCONTO1_PERMITE_CONTA = 0 WHERE CODIGO_EMPRESA = 1"})
    host.execute(QString::fromUtf8(sql));
  zorda::framework::F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
  abreTela();
  digitaChave(1);
  tela->Edit3->setText(QStringLiteral("1"));
  tela->Edit3Exit();
  QStringList oferecidas;
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
    EXPECT_FALSE(d.b_contaCd1->isEnabled());
    ASSERT_TRUE(d.b_contaCa1->isEnabled());
    ScriptedMessages dentro;
    dentro.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&oferecidas](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal;
      for (p.Query.first(); !p.Query.eof(); p.Query.next())
        oferecidas << p.Query.field(0).asString();
      ASSERT_TRUE(p.Query.locate(QString::fromUtf8("Conta Contábil"), 3102));
      p.B_OK->Click();
    });
    int key = VK_F3;
    d.edContaCa1->OnKeyDown(d.edContaCa1, key, Qt::NoModifier);
    EXPECT_EQ(dentro.verify(), QString());
    EXPECT_EQ(d.MainTable->fieldByName(QStringLiteral("CONTA_CA1")).asString(), QStringLiteral("3102"));
    EXPECT_EQ(d.lblContaCa1->Caption(), QStringLiteral("Multas recebidas"));
    d.MainTable->cancel();
    d.setModalResult(mrCancel);
  });
  tela->B_BaixarClick(tela->B_Baixar);
  EXPECT_EQ(msgs.verify(), QString());
  oferecidas.sort();
  EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("Juros recebidos"), QStringLiteral("Multas recebidas")}));
  zorda::framework::F_PesquisaGlobal->Free();
  zorda::framework::F_PesquisaGlobal = nullptr;
}

// The destination editor's exits: descriptions while editing, the company and bank names beside their
// fields, the currency's amount format on the value, fine and expenses; the original due date gives the
// due date; entering the date of a title without discount clears it and turns it off.
TEST_F(Conversao, SaidasDosCamposDoDestino) {
  for (const char* sql : {"INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES (21, 'Agente Sul')",
                          "UPDATE ZORDA_FIN.INDICE SET MASCARA = ',0.000' WHERE CODIGO_INDICE = 1"})
    host.execute(QString::fromUtf8(sql));
  converte([](TF_Recebimento_Titulo_Conversao& d) {
    ScriptedMessages dentro;
    dentro.expectModal(QStringLiteral("TF_Recebimento_Titulo_Conversao_Detalhe"), [](TForm& f) {
      auto& r = dynamic_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(f);
      zorda::data::Query& q = *r.MainTable;
      auto campo = [&q](const char* n) -> zorda::data::Field& { return q.fieldByName(QLatin1String(n)); };
      campo("CODIGO_EMPRESA_LOCAL").setValue(2);
      r.edLocal->OnExit(r.edLocal);
      EXPECT_EQ(campo("RAZAO_SOCIAL_EMPRESA_ORIGEM").asString(), QStringLiteral("Filial Dois"));
      r.edEmpresa->OnExit(r.edEmpresa);
      EXPECT_EQ(r.lblEmpresa->Caption(), QStringLiteral("Frigorifico Um"));
      campo("CODIGO_REPRESENTANTE").setValue(21);
      r.edAgente->OnExit(r.edAgente);
      EXPECT_EQ(campo("RAZAO_SOCIAL_REPRESENTANTE").asString(), QStringLiteral("Agente Sul"));
      r.edEmpenho->OnExit(r.edEmpenho);
      EXPECT_EQ(campo("DESCRICAO_EMPENHO").asString(), QStringLiteral("Vendas"));
      campo("ID_ESPECIE_COBRANCA").setValue(7);
      r.edEspecieCobranca->OnExit(r.edEspecieCobranca);
      EXPECT_EQ(campo("DESCRICAO_ESPECIE_COBRANCA").asString(), QStringLiteral("Boleto"));
      campo("CODIGO_BANCO").setValue(237);
      r.edBanco->OnExit(r.edBanco);
      EXPECT_EQ(r.lblBanco->Caption(), QStringLiteral("Bradesco"));
      campo("CODIGO_BANCO").clear();
      r.edBanco->OnExit(r.edBanco);
      EXPECT_EQ(r.lblBanco->Caption(), QString());
      campo("CODIGO_INDICE").setValue(1);
      r.edMoeda->OnExit(r.edMoeda);
      EXPECT_EQ(campo("DESCRICAO_INDICE").asString(), QStringLiteral("Real"));
      EXPECT_EQ(campo("VALOR").displayFormat(), QStringLiteral(",0.000"));
      EXPECT_EQ(campo("MULTA").displayFormat(), QStringLiteral(",0.000"));
      EXPECT_EQ(campo("DESPESAS").displayFormat(), QStringLiteral(",0.000"));
      campo("DATA_VENCIMENTO_ORIGINAL").setValue(QDateTime(QDate(2027, 8, 15), QTime(0, 0)));
      r.edVencimentoOriginal->OnExit(r.edVencimentoOriginal);
      EXPECT_EQ(campo("DATA_VENCIMENTO").asDateTime().date(), QDate(2027, 8, 15));
      EXPECT_FALSE(r.edVencimento->isEnabled());
      r.edDesconto->OnEnter(r.edDesconto);
      EXPECT_TRUE(r.edDataDesconto->isEnabled());
      campo("DATA_DESCONTO").setValue(QDateTime(QDate(2027, 8, 1), QTime(0, 0)));
      r.edDataDesconto->OnEnter(r.edDataDesconto);
      EXPECT_TRUE(campo("DATA_DESCONTO").isNull());
      EXPECT_FALSE(r.edDataDesconto->isEnabled());
      q.cancel();
      r.setModalResult(mrCancel);
    });
    d.B_Adiciona->Click();
    EXPECT_EQ(dentro.verify(), QString());
    d.B_CancelaClick(d.B_Cancela);
  });
}

// Under the unified chart the expense-code lookup offers only the codes that are accounts without children
// of the title's company.
TEST_F(Conversao, PesquisaDoEmpenhoNoPlanoUnificado) {
  for (const char* sql : {"UPDATE ZORDA.CONFIG_ZORDA SET PLANO_CONTAS_UNIFICADO = 1",
                          "INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (3101, 'Juros', 1)",
                          "INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (3105, 'Receitas agrupadas', 1)",
                          "INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (905, 'Agrupadas', 3105, 1)",
                          "INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, CODIGO_CONTA_SUPERIOR)"
                          " VALUES (906, 'Filha', 3106, 1, 905)"})
    host.execute(QString::fromUtf8(sql));
  zorda::framework::F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
  QStringList oferecidos;
  converte([&oferecidos](TF_Recebimento_Titulo_Conversao& d) {
    ScriptedMessages dentro;
    dentro.expectModal(QStringLiteral("TF_Recebimento_Titulo_Conversao_Detalhe"), [&oferecidos](TForm& f) {
      auto& r = dynamic_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(f);
      EXPECT_EQ(r.lblEmpenho->Caption(), QString::fromUtf8("Conta Contábil"));
      ScriptedMessages pesquisa;
      pesquisa.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&oferecidos](TForm&) {
        auto& p = *zorda::framework::F_PesquisaGlobal;
        for (p.Query.first(); !p.Query.eof(); p.Query.next())
          oferecidos << p.Query.field(0).asString();
        p.Query.first();
        p.B_OK->Click();
      });
      int key = VK_F3;
      r.edEmpenho->OnKeyDown(r.edEmpenho, key, Qt::NoModifier);
      EXPECT_EQ(pesquisa.verify(), QString());
      EXPECT_EQ(r.MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO")).asString(), QStringLiteral("3101"));
      r.MainTable->cancel();
      r.setModalResult(mrCancel);
    });
    d.B_Adiciona->Click();
    EXPECT_EQ(dentro.verify(), QString());
    d.B_CancelaClick(d.B_Cancela);
  });
  EXPECT_EQ(oferecidos, QStringList{QStringLiteral("Juros")});
  zorda::framework::F_PesquisaGlobal->Free();
  zorda::framework::F_PesquisaGlobal = nullptr;
}

// The settled state the database keeps: a partial cash receipt leaves title 1 open; the rest, dated the
// day before, settles it at the latest receipt's date (today's) with the amount received; the bank and cheque kinds of
// "Títulos Liquidados" list what the screen settled (not a hand-set amount); cancelling from the
// settled list opens the titles again.
TEST_F(Liquidados, BaixasDaTelaGravamOTituloELiquidados) {
  // Starts with no receipts: the fixture's are taken back, which reopens titles 1, 2 and 5.
  for (const char* sql : {"DELETE FROM ZORDA_FIN.RECEBIMENTO_FATURA", "DELETE FROM ZORDA_FIN.RECEBIMENTO_TITULO",
                          "DELETE FROM ZORDA_FIN.MOVIMENTO_BANCARIO"})
    host.execute(QString::fromUtf8(sql));
  EXPECT_EQ(estadoBaixa(1), QStringLiteral("-|0|-|-"));
  EXPECT_EQ(estadoBaixa(2), QStringLiteral("-|0|-|-"));
  abreTela();
  const auto dinheiro = [&](double bruto, QDate data) {
    tela->ComboBox_Criterio->setItemIndex(0);
    tela->ComboBox_CriterioChange(tela->ComboBox_Criterio);
    digitaChave(1);
    tela->Edit3->setText(QStringLiteral("1"));
    tela->Edit3Exit();
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
      d.MainTable->fieldByName(QStringLiteral("VALOR_BRUTO")).setValue(bruto);
      d.MainTable->fieldByName(QStringLiteral("DATA")).setValue(QDateTime(data, QTime(0, 0)));
      d.B_GravaClick(d.B_Grava);
    });
    tela->B_BaixarClick(tela->B_Baixar);
    EXPECT_EQ(msgs.verify(), QString());
  };
  dinheiro(40, QDate::currentDate());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) || '|' || SUM(VALOR_LIQUIDO) FROM ZORDA_FIN.RECEBIMENTO_FATURA")), QStringLiteral("1|40"));
  EXPECT_EQ(estadoBaixa(1), QStringLiteral("-|0|-|-"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1) FROM DUAL")), QStringLiteral("60"));
  dinheiro(60, QDate::currentDate().addDays(-1));
  EXPECT_EQ(estadoBaixa(1), QStringLiteral("0|100|U|1"));

  // Title 2 by bank, title 5 by cheque.
  tela->ComboBox_Criterio->setItemIndex(0);
  tela->ComboBox_CriterioChange(tela->ComboBox_Criterio);
  digitaChave(2);
  tela->Edit3->setText(QStringLiteral("2"));
  tela->Edit3Exit();
  tela->DBGrid3->selectRow(0, true);
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco"), [](TForm& f) {
      auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco&>(f);
      d.B_OKClick(d.B_OK);
    });
    tela->B_BaixarClick(tela->B_Baixar);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(estadoBaixa(2), QStringLiteral("0|102.5|U|2"));
  tela->ComboBox_Criterio->setItemIndex(0);
  tela->ComboBox_CriterioChange(tela->ComboBox_Criterio);
  baixaPorCheque({5}, [](TF_Recebimento_Titulo_Cheque& d) {
    adicionaCheque(d, -1, QStringLiteral("000555"));
    d.B_OKClick(d.B_OK);
  });
  EXPECT_EQ(estadoBaixa(5), QStringLiteral("0|100|U|6"));

  F_Recebimento_Titulo = nullptr;
  tela->Free();
  tela = nullptr;
  abreLiquidados();
  EXPECT_EQ(movimento(), (QStringList{QStringLiteral("DEP|R2|102.5"), QStringLiteral("P R E|000555|100"), QStringLiteral("T I T|R1|40"),
                                      QStringLiteral("T I T|R1|60")}))
      << movimento().join(u';').toStdString();
  ASSERT_TRUE(vaiPara("DEP"));
  EXPECT_EQ(detalhes(), QStringList{QStringLiteral("R2|102.5")});

  // Cancelling the bank receipt and the cheque opens titles 2 and 5 again; one of title 1's two cash
  // receipts leaves it open for the other's 40.
  ASSERT_TRUE(vaiPara("DEP"));
  tela->B_CancelarDetalheClick(tela->B_CancelarDetalhe);
  EXPECT_EQ(committed(QStringLiteral("SELECT NVL(TO_CHAR(DATA_BAIXA), '-') || '|' || NVL(USUARIO_BAIXA, '-') || '|' ||"
                                     " NVL(TO_CHAR(CODIGO_TIPO_BAIXA), '-') FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 2")),
            QStringLiteral("-|-|-"));
  for (const char* especie : {"P R E", "T I T"}) {
    ASSERT_TRUE(vaiPara(especie)) << especie;
    ScriptedMessages m;
    m.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mrYes);
    tela->B_CancelarMovimentoClick(tela->B_CancelarMovimento);
    EXPECT_EQ(m.verify(), QString());
  }
  EXPECT_EQ(estadoBaixa(5), QStringLiteral("-|0|-|-"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RECEBIMENTO_FATURA")), QStringLiteral("1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT NVL(TO_CHAR(DATA_BAIXA), '-') || '|' || NVL(USUARIO_BAIXA, '-') FROM ZORDA_FIN.TITULO_RECEBER"
                                     " WHERE SEQUENCIAL_TITULO_RECEBER = 1")),
            QStringLiteral("-|-"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1) FROM DUAL")), QStringLiteral("60"));
}

// Two partial bank receipts of title 1 (40 today, then 60 dated the day before, which completes it):
// the title is settled at the latest receipt's date; each receipt shows in "Títulos Liquidados" while
// the title is open (its VALOR_RECEBIDO is 0, never empty, as billing leaves new titles); cancelling
// the receipt that completed it reopens the title as the settled list's own reopening does, so the
// other receipt still shows and the title list shows the title's whole value to receive.
TEST_F(Liquidados, DuasBaixasParciaisNoBanco) {
  for (const char* sql : {"DELETE FROM ZORDA_FIN.RECEBIMENTO_FATURA", "DELETE FROM ZORDA_FIN.RECEBIMENTO_TITULO",
                          "DELETE FROM ZORDA_FIN.MOVIMENTO_BANCARIO"})
    host.execute(QString::fromUtf8(sql));
  const auto recebe = [&](int movimento, double valor, const char* data) {
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR,"
                                " ORIGEM, CODIGO_EMPRESA, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO)"
                                " VALUES (%1, 71, %3, %2, 'R', 1, 5, 'DEP', 'D%1')")
                     .arg(movimento)
                     .arg(valor)
                     .arg(QLatin1String(data)));
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER,"
                                " CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (%1, 1, 2, %2, %2, %3)")
                     .arg(movimento)
                     .arg(valor)
                     .arg(QLatin1String(data)));
  };
  EXPECT_EQ(estadoBaixa(1), QStringLiteral("-|0|-|-"));
  recebe(11, 40, "TRUNC(SYSDATE)");
  EXPECT_EQ(estadoBaixa(1), QStringLiteral("-|0|-|-"));
  abreLiquidados();
  EXPECT_EQ(movimento(), QStringList{QStringLiteral("DEP|D11|40")});
  recebe(12, 60, "TRUNC(SYSDATE) - 1");
  EXPECT_EQ(estadoBaixa(1), QStringLiteral("0|100|U|2"));
  tela->SpeedButton1->Click();
  EXPECT_EQ(movimento(), (QStringList{QStringLiteral("DEP|D11|40"), QStringLiteral("DEP|D12|60")}));
  ASSERT_TRUE(tela->Q_Baixa.locate(QStringLiteral("DOCUMENTO"), QStringLiteral("D12")));
  {
    ScriptedMessages m;
    m.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mrYes);
    tela->B_CancelarMovimentoClick(tela->B_CancelarMovimento);
    EXPECT_EQ(m.verify(), QString());
  }
  EXPECT_EQ(estadoBaixa(1), QStringLiteral("-|0|-|-"));
  EXPECT_EQ(movimento(), QStringList{QStringLiteral("DEP|D11|40")});
  // What the title list derives: still to receive (VALOR - VALOR_RECEBIDO) and open.
  EXPECT_EQ(committed(QStringLiteral("SELECT NVL(VALOR - VALOR_RECEBIDO, 0) || '|' || ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1)"
                                     " FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1")),
            QStringLiteral("100|60"));
}

// A title paid partly in cash and partly by a cancellation type: the settlement type and the part
// written off (VALOR_CANCELADO) are the same whichever receipt is written first.
TEST_F(Liquidados, TipoECanceladoNaoDependemDaOrdem) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (8, 'Cancelamento', 'N', 1)"));
  const QString dinheiro = QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER,"
                                          " CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (%2, %1, 1, 40, 40, TRUNC(SYSDATE))");
  const QString cancelamento = QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER,"
                                              " CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (%2, %1, 8, 60, 60, TRUNC(SYSDATE))");
  host.execute(QStringLiteral("DELETE FROM ZORDA_FIN.RECEBIMENTO_FATURA"));
  host.execute(dinheiro.arg(1).arg(601));
  host.execute(cancelamento.arg(1).arg(602));
  host.execute(QStringLiteral("DELETE FROM ZORDA_FIN.RECEBIMENTO_TITULO"));
  host.execute(cancelamento.arg(2).arg(603));
  host.execute(dinheiro.arg(2).arg(604));
  for (int k : {1, 2})
    EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_TIPO_BAIXA || '|' || VALOR_RECEBIDO || '|' || ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(%1)"
                                       " FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                            .arg(k)),
              QStringLiteral("8|100|60"))
        << k;
}

// Title 3 was settled by hand three days ago; a partial cash receipt written for it later changes
// nothing, and "&Modifica" writing that receipt's account keys leaves it settled.
TEST_F(Liquidados, ModificaNaoReabreTituloBaixadoAMao) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA,"
                              " VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, DATA) VALUES (503, 3, 1, 40, 45, 5, TRUNC(SYSDATE))"));
  EXPECT_EQ(estadoBaixa(3), QStringLiteral("3|0|-|-"));
  abreLiquidados();
  ASSERT_TRUE(tela->Q_Baixa.locate(QStringLiteral("DOCUMENTO"), QStringLiteral("R3")));
  ASSERT_TRUE(tela->B_ModificaLiquidado->isEnabled());
  ScriptedMessages m;
  m.expectModal(QStringLiteral("TF_Recebimento_Titulo_Banco_Detalhe"), [](TForm& f) {
    auto& r = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
    r.MainTable->edit();
    r.MainTable->fieldByName(QStringLiteral("CONTA_CA1")).setValue(3101);
    r.B_GravaClick(r.B_Grava);
  });
  tela->B_ModificaLiquidado->Click();
  EXPECT_EQ(m.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT CONTA_ACRESCIMO1 FROM ZORDA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_RECEBIMENTO_FATURA = 503")),
            QStringLiteral("901"));
  EXPECT_EQ(estadoBaixa(3), QStringLiteral("3|0|-|-"));
}

// The demo plant's settled titles: the conversion of two titles into a promissory note (its origins
// settled by the conversion's receipts) and the bank receipt of one title show in "Títulos
// Liquidados" with their titles.
class LiquidadosDemo : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void TearDown() override {
    if (tela) {
      F_Recebimento_Titulo = nullptr;
      tela->Free();
    }
    LibraryTest::TearDown();
  }
  TF_Recebimento_Titulo* tela = nullptr;
};

TEST_F(LiquidadosDemo, ConversaoEBancoJaBaixados) {
  // Settled by the database: the conversion's origins at the conversion's day under the conversion type,
  // the bank title yesterday under the deposit type.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || '|' || (TRUNC(SYSDATE) - TRUNC(DATA_BAIXA)) || '|' ||"
                                     " VALOR_RECEBIDO || '|' || CODIGO_TIPO_BAIXA, ';') WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER)"
                                     " FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 79101 AND 79104")),
            QStringLiteral("79101|2|300|85;79102|2|200|85;79103||0|;79104|1|735.9|83"));  // the note stays open
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.V_TITULO_RECEBER_ABERTO WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 79101 AND 79104")),
            QStringLiteral("1"));  // the note alone stays open

  tela = zorda::ui::create<TF_Recebimento_Titulo>(&app);
  F_Recebimento_Titulo = tela;
  tela->FormShow(tela);
  tela->AdrockDateTimeEdit1->setDate(QDate::currentDate().addDays(-2));
  tela->AdrockDateTimeEdit2->setDate(QDate::currentDate().addDays(-1));
  tela->PageControl1->setActivePage(tela->TabLiquidados);
  tela->PageControl1Change(tela->PageControl1);
  zorda::data::Query& q = tela->Q_Baixa;
  QStringList baixas;
  for (q.first(); !q.eof(); q.next())
    baixas << q.fieldByName(QStringLiteral("ESPECIE")).asString() + QLatin1Char('|') + q.fieldByName(QStringLiteral("DOCUMENTO")).asString() +
                  QLatin1Char('|') + QString::number(q.fieldByName(QStringLiteral("VALOR")).asFloat());
  EXPECT_EQ(baixas, (QStringList{QStringLiteral("CONV.|7901|500"), QStringLiteral("DEP|DEP-79104|735.9")})) << baixas.join(u';').toStdString();
  auto detalhes = [&](const char* especie) {
    QStringList out;
    if (!q.locate(QStringLiteral("ESPECIE"), QString::fromLatin1(especie)))
      return out;
    zorda::data::DataSet* d = tela->DS_Detalhe.dataSet();
    if (!d)
      return out;
    for (d->first(); !d->eof(); d->next())
      out << d->fieldByName(QStringLiteral("NUMERO_TITULO")).asString() + QLatin1Char('|') +
                 QString::number(d->fieldByName(QStringLiteral("VALOR_LIQUIDO")).asFloat());
    out.sort();
    return out;
  };
  EXPECT_EQ(detalhes("CONV."), (QStringList{QStringLiteral("AV-79101|300"), QStringLiteral("AV-79102|200")}));
  EXPECT_EQ(detalhes("DEP"), QStringList{QStringLiteral("AV-79104|735.9")});
}
