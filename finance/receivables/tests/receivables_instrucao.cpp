// Collection instructions: who may issue one and the refusal's text, the bank account of a species
// change, the search line built only from the list's columns and the combo's operators, the fine
// and daily interest a species change gives a title, and the batch screen with its detail dialog.
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "sales/returns/InstrucaoDevolucao.h"
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"
#include "framework/U_ZORDA.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"

#include "platform/engine/exact.h"

#include <QApplication>

#include <algorithm>

using namespace zorda::finance::receivables;
using namespace zorda::ui;

TEST(Instrucao, MensagemDePermissao) {
  EXPECT_EQ(mensagemPermissaoInstrucao(QStringLiteral("CAIXA"), QStringLiteral("PROTESTAR")),
            QString::fromUtf8("Operação não permitida! Usuário: \"CAIXA\", não tem permissão na instrução de cobrança: \"PROTESTAR\".  Por favor, verifique"));
}

// Operator x value -> predicate and bound value; a column or operator not offered gives no line.
TEST(Instrucao, LinhaDePesquisa) {
  const QStringList colunas = {QStringLiteral("Chave"), QStringLiteral("Numero"), QStringLiteral("Favorecido")};
  struct Caso {
    const char* coluna;
    const char* operador;
    const char* caixa;
    const char* texto;
    const char* linha;
    const char* valor;
  };
  const Caso casos[] = {
      {"Favorecido", "Contendo", "Maiúsculas", " abc ", "WHERE \"Favorecido\" LIKE :VALOR_PESQUISA", "%ABC%"},
      {"Favorecido", "Contendo", "Maiúsculas", "", "WHERE \"Favorecido\" LIKE :VALOR_PESQUISA", "%%"},
      {"Favorecido", "Iniciado", "Minúsculas", "AbC", "WHERE \"Favorecido\" LIKE :VALOR_PESQUISA", "abc%"},
      {"Numero", "Finalizado", "Idêntico", "Ab1", "WHERE \"Numero\" LIKE :VALOR_PESQUISA", "%Ab1"},
      {"Chave", ">=", "Idêntico", " 12 ", "WHERE \"Chave\" >= :VALOR_PESQUISA", "12"},
      {"Chave", "<>", "Idêntico", "x' OR 1=1 --", "WHERE \"Chave\" <> :VALOR_PESQUISA", "x' OR 1=1 --"},
      {"Chave\" OR 1=1 --", "=", "Idêntico", "1", "", ""},
      {"Chave", "= 1 OR", "Idêntico", "1", "", ""},
  };
  for (const Caso& c : casos) {
    const LinhaPesquisa l = linhaPesquisa(colunas, QString::fromUtf8(c.coluna), QString::fromUtf8(c.operador), QString::fromUtf8(c.caixa),
                                          QString::fromUtf8(c.texto));
    EXPECT_EQ(l.linha, QString::fromUtf8(c.linha)) << c.coluna << ' ' << c.operador;
    EXPECT_EQ(l.valor, QString::fromUtf8(c.valor)) << c.coluna << ' ' << c.operador;
  }
}

// METODO_C 0.33 -> 0.33 a day, else 0.33 % of VALOR; fine 2 on 1000 -> 20 under METODO_C, else 2.
TEST(Instrucao, MultaEMoraDaEspecie) {
  const MultaMora c = multaMoraDaEspecie(1000, 0.33, 2, QStringLiteral("metodo_c"), QStringLiteral("METODO_C"));
  EXPECT_DOUBLE_EQ(c.mora, 0.33);
  EXPECT_DOUBLE_EQ(c.multa, 20);
  const MultaMora o = multaMoraDaEspecie(1000, 0.33, 2, QString(), QStringLiteral("METODO_A"));
  EXPECT_DOUBLE_EQ(o.mora, 3.3);
  EXPECT_DOUBLE_EQ(o.multa, 2);
}

// A percentage of a value whose double lies beside its decimal: the day's mora goes to MORA_DIARIA
// (four places) and the fine to MULTA (two), each column rounding the decimal half away from zero.
TEST(Instrucao, MultaEMoraSobreOsDecimais) {
  const struct {
    double valor, mora, multa;
    const char* moraDiaria;
    const char* valorMulta;
  } casos[] = {{2.01, 0.5, 50, "0.0101", "1.01"},  {0.57, 0.5, 50, "0.0029", "0.29"},
               {1.14, 0.25, 10, "0.0029", "0.11"}, {1.13, 2.5, 50, "0.0283", "0.57"},
               {4.35, 0.33, 10, "0.0144", "0.44"}, {1000.10, 0.33, 2, "3.3003", "20"}};
  for (const auto& c : casos) {
    const MultaMora m = multaMoraDaEspecie(c.valor, c.mora, c.multa, QString(), QStringLiteral("METODO_C"));
    EXPECT_EQ(ora::Exact::fromNumber(m.mora).round(4).toString(), QLatin1String(c.moraDiaria))
        << c.valor << " x " << c.mora;
    EXPECT_EQ(ora::Exact::fromNumber(m.multa).round(2).toString(), QLatin1String(c.valorMulta))
        << c.valor << " x " << c.multa;
  }
}

class InstrucaoBanco : public LibraryTest {};

// The permission follows ZORDA_FIN.INSTRUCAO_COBRANCA_USUARIO: an instruction without users is
// everyone's; one listing others refuses; the account loads with its bank and branch, an unknown key
// leaves it empty.
TEST_F(InstrucaoBanco, PermissaoEContaCorrente) {
  for (const char* sql : {
           "INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (1, 'ABATIMENTO')",
           "INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (2, 'PROTESTAR')",
           "INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA_USUARIO (CODIGO_INSTRUCAO_COBRANCA, USUARIO) VALUES (2, 'OUTRO')",
           "INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'Bradesco')",
           "INSERT INTO ZORDA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME) VALUES (1, 237, '1234', 'Centro')",
           "INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME, CODIGO_EMPRESA)"
           " VALUES (71, 1, '7100', 'Bradesco Cobranca', 1)",
       })
    host.execute(QString::fromUtf8(sql));
  EXPECT_TRUE(permissaoInstrucao(1));
  EXPECT_FALSE(permissaoInstrucao(2));
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA_USUARIO (CODIGO_INSTRUCAO_COBRANCA, USUARIO) SELECT 2, USER FROM DUAL"));
  EXPECT_TRUE(permissaoInstrucao(2));

  TContaCorrente conta;
  conta.carregaDados(71);
  EXPECT_EQ(conta.getSequencialContaCorrente(), 71);
  EXPECT_EQ(conta.numero(), 7100);
  EXPECT_EQ(conta.banco(), 237);
  EXPECT_EQ(conta.descricao(), QStringLiteral("Bradesco Cobranca"));
  EXPECT_EQ(conta.banco_nome(), QStringLiteral("Bradesco"));
  EXPECT_EQ(conta.agencia(), QStringLiteral("1234"));
  EXPECT_EQ(conta.agencia_nome(), QStringLiteral("Centro"));
  conta.carregaDados(99);
  EXPECT_EQ(conta.getSequencialContaCorrente(), 0);
  EXPECT_EQ(conta.numero(), 0);
  EXPECT_TRUE(conta.descricao().isEmpty());
  EXPECT_TRUE(conta.agencia_nome().isEmpty());
}

// The batch screen on open titles 1 to 3 of company 1 (local 1, VALOR 1000, 1100 and 1200, manual
// titles collected by bank 1) and settled title 4; instructions of a numeric complement (1), refused
// to this user (2), of a date complement (3) and a species change (4); species 7 of bank 237 with its
// account 7100, species 8 without bank, species 9 of another kind than bank collection.
class InstrucaoTela : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    for (const char* sql : {
             "INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL) VALUES (55, 1)",
             "INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'Real', 'R$')",
             "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (1, 'Frigorifico Um', 1)",
             "INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'DUP', 'Duplicata')",
             "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (50, 10, 'Cliente', 1)",
             "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (10, 'Cliente Abc', 50)",
             "INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO) VALUES (1, 'ABATIMENTO', 1, 'N')",
             "INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (2, 'PROTESTAR')",
             "INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA_USUARIO (CODIGO_INSTRUCAO_COBRANCA, USUARIO) VALUES (2, 'OUTRO')",
             "INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO) VALUES (3, 'PRORROGAR', 1, 'D')",
             "INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO) VALUES (4, 'ALTERAR ESPECIE', 'I')",
             "INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Banco Um')",
             "INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'Bradesco')",
             "INSERT INTO ZORDA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME) VALUES (1, 237, '1234', 'Centro')",
             "INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME, CODIGO_EMPRESA)"
             " VALUES (71, 1, '7100', 'Bradesco Cobranca', 1)",
             "INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA)"
             " VALUES (7, 'Boleto Bradesco', 'CO', 237, 0.33, 2)",
             "INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (8, 'Boleto sem banco', 'CO')",
             "INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (9, 'Carteira', 'CA')",
         })
      host.execute(QString::fromUtf8(sql));
    for (int k = 1; k <= 4; ++k)
      host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
                                  " SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, NUMERO_TITULO_BANCO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO,"
                                  " DATA_BAIXA, VALOR, ORIGEM, CODIGO_INDICE, CODIGO_BANCO, MULTA, MORA_DIARIA)"
                                  " VALUES (%1, 1, 1, 1, 'R%1', 'NN%1', 10, DATE '2027-01-01', DATE '2027-03-10', %2, %3, 'D', 1, 1, 0, 0)")
                       .arg(k)
                       .arg(k == 4 ? QStringLiteral("DATE '2027-02-01'") : QStringLiteral("NULL"))
                       .arg(900 + 100 * k));
    tela = zorda::ui::create<TF_Instrucao_Titulo>(&app);
    F_Instrucao_Titulo = tela;
    tela->FormShow(tela);
  }
  void TearDown() override {
    F_Instrucao_Titulo = nullptr;
    if (tela)
      tela->Free();
    LibraryTest::TearDown();
  }
  QList<int> listados() {
    QList<int> out;
    zorda::data::Query& q = tela->Q_Titulo;
    for (q.first(); !q.eof(); q.next())
      out << q.fieldByName(QStringLiteral("Chave")).asInteger();
    std::sort(out.begin(), out.end());
    return out;
  }
  QStringList pendentes() {
    QStringList out;
    zorda::data::MemTable& m = tela->M_Instrucao;
    for (m.first(); !m.eof(); m.next())
      out << m.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asString() + QLatin1Char('|') +
                 m.fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).asString() + QLatin1Char('|') +
                 m.fieldByName(QStringLiteral("COMPLEMENTO")).asString() + QLatin1Char('|') + m.fieldByName(QStringLiteral("OBSERVACAO")).asString();
    return out;
  }
  void vaiPara(int chave) { ASSERT_TRUE(tela->Q_Titulo.locate(QStringLiteral("Chave"), chave)); }
  // The detail dialog answered with a complement and an observation.
  static void detalhe(ScriptedMessages& msgs, const QString& complemento, const QString& obs = QStringLiteral("obs")) {
    msgs.expectModal(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [complemento, obs](TForm& f) {
      auto& d = dynamic_cast<TF_Instrucao_Titulo_Detalhe&>(f);
      EXPECT_FALSE(d.DBDateEdit_Data->isEnabled());
      d.DBEdit_Complemento->setText(complemento);
      d.DBMemo_Observacao->setText(obs);
      d.B_OKClick(d.B_OK);
    });
  }
  TF_Instrucao_Titulo* tela = nullptr;
};

// The code's exit: unknown and refused codes with their texts; a plain instruction leaves the species
// disabled, a species change enables it.
TEST_F(InstrucaoTela, CodigoDaInstrucao) {
  EXPECT_EQ(listados(), (QList<int>{1, 2, 3}));
  EXPECT_FALSE(tela->b_Remove->isEnabled());
  EXPECT_FALSE(tela->B_Confirmar->isEnabled());
  EXPECT_EQ(tela->cb_Campo->Text(), QStringLiteral("Favorecido"));
  EXPECT_EQ(tela->cb_Operador->Text(), QStringLiteral("Contendo"));
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Instrução cobrança inválida !"));
    tela->ed_Instrucao->setText(QStringLiteral("99"));
    EXPECT_THROW(tela->ed_InstrucaoExit(), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation, mensagemPermissaoInstrucao(zorda::framework::RetornaUsuario(), QStringLiteral("PROTESTAR")));
    tela->ed_Instrucao->setText(QStringLiteral("2"));
    EXPECT_THROW(tela->ed_InstrucaoExit(), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  tela->ed_Instrucao->setText(QStringLiteral("1"));
  tela->ed_InstrucaoExit();
  EXPECT_EQ(tela->lbl_Instrucao->text(), QStringLiteral("ABATIMENTO"));
  EXPECT_FALSE(tela->ed_Especie->isEnabled());
  tela->ed_Instrucao->setText(QStringLiteral("4"));
  tela->ed_InstrucaoExit();
  EXPECT_TRUE(tela->ed_Especie->isEnabled());
  EXPECT_TRUE(tela->b_Especie->isEnabled());
}

// The account check, one case at a time: each refusal with its text, then the account accepted.
TEST_F(InstrucaoTela, ConfereContaCorrente) {
  tela->ed_Instrucao->setText(QStringLiteral("4"));
  tela->ed_InstrucaoExit();
  struct Caso {
    const char* especie;
    const char* local;
    const char* conta;
    const char* mensagem;  // nullptr: accepted
  };
  const Caso casos[] = {
      {"", "1", "7100", "Informe a Epécie de Cobrança!"},
      {"99", "1", "7100", "Espécie de Cobrança não cadastrada!"},
      {"8", "1", "7100", "Banco não informado na Epécie de Cobrança!"},
      {"7", "", "7100", "Informe a Empresa Local!"},
      {"7", "1", "", "Conta Corrente não Informada!\rPreenchimento obrigatório para Instruções de alteração de Espécie de Cobrança."},
      {"7", "1", "9999", "Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"},
      {"7", "2", "7100", "Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"},
      {"7", "1", "7100", nullptr},
  };
  for (const Caso& c : casos) {
    tela->ed_Especie->setText(QString::fromUtf8(c.especie));
    tela->ed_EmpresaLocal->setText(QString::fromUtf8(c.local));
    tela->ed_Conta->setText(QString::fromUtf8(c.conta));
    ScriptedMessages msgs;
    if (c.mensagem)
      msgs.expectMessage(QString::fromUtf8(c.mensagem));
    EXPECT_EQ(tela->ConfereContaCorrente(false), c.mensagem == nullptr) << c.especie << ' ' << c.local << ' ' << c.conta;
    EXPECT_EQ(msgs.verify(), QString()) << c.especie << ' ' << c.local << ' ' << c.conta;
  }
  EXPECT_EQ(tela->contaCorrenteSelecionada.getSequencialContaCorrente(), 71);
  EXPECT_EQ(tela->lbl_Conta->text(), QStringLiteral("Bradesco Cobranca"));
  EXPECT_EQ(tela->lbl_Banco->text(), QStringLiteral("237 - Bradesco"));
  EXPECT_EQ(tela->lbl_Agencia->text(), QStringLiteral("1234 - Centro"));
  // A species of another kind than bank collection needs no account: the panel stays hidden.
  tela->ed_Especie->setText(QStringLiteral("9"));
  tela->ed_EspecieExit();
  EXPECT_FALSE(tela->Panel_Conta->isVisibleTo(tela));
  EXPECT_EQ(tela->lbl_Especie->text(), QStringLiteral("Carteira"));
  tela->ed_Especie->setText(QStringLiteral("7"));
  tela->ed_EspecieExit();
  EXPECT_TRUE(tela->Panel_Conta->isVisibleTo(tela));
}

// Search: an empty "Contendo" lists every title with the column filled; "=" with a quote in the value
// finds nothing and changes no SQL; search-and-include accumulates under key 0 and adds at once.
TEST_F(InstrucaoTela, PesquisaEPesquisaEIncluir) {
  tela->b_PesquisarClick(tela->b_Pesquisar);
  EXPECT_EQ(listados(), (QList<int>{1, 2, 3}));
  tela->cb_Campo->setText(QStringLiteral("Numero"));
  tela->cb_Operador->setText(QStringLiteral("="));
  tela->ed_Pesquisa->setText(QStringLiteral("R2"));
  tela->b_PesquisarClick(tela->b_Pesquisar);
  EXPECT_EQ(listados(), QList<int>{2});
  tela->ed_Pesquisa->setText(QStringLiteral("R2' OR '1'='1"));
  tela->b_PesquisarClick(tela->b_Pesquisar);
  EXPECT_EQ(listados(), QList<int>{});
  // Search and include: title 2 then title 3, each added as it is found.
  tela->ed_Instrucao->setText(QStringLiteral("1"));
  tela->ed_InstrucaoExit();
  for (const char* numero : {"R2", "R3"}) {
    tela->ed_Pesquisa->setText(QLatin1String(numero));
    ScriptedMessages msgs;
    detalhe(msgs, QStringLiteral("10"));
    tela->b_PesquisarIncluirClick(tela->b_PesquisarIncluir);
    EXPECT_EQ(msgs.verify(), QString()) << numero;
  }
  EXPECT_EQ(pendentes(), (QStringList{QStringLiteral("2|1|10|obs"), QStringLiteral("3|1|10|obs")}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0")), QStringLiteral("2"));
  EXPECT_EQ(listados(), QList<int>{});
  EXPECT_EQ(tela->lbl_Total->text(), QStringLiteral("2300,00"));
}

// "Adiciona" for one title (the dialog, the row, the total, the title leaves the list), the dialog's
// refusals (a negative number, 31/02/2024), Cancel adding nothing, two selected titles with one
// dialog, and "Remove" bringing the title back.
TEST_F(InstrucaoTela, AdicionaERemove) {
  tela->ed_Instrucao->setText(QStringLiteral("1"));
  tela->ed_InstrucaoExit();
  vaiPara(1);
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [](TForm& f) {
      auto& d = dynamic_cast<TF_Instrucao_Titulo_Detalhe&>(f);
      EXPECT_TRUE(d.DBEdit_Complemento->isEnabled());
      d.DBEdit_Complemento->setText(QStringLiteral("-5"));
      ScriptedMessages dentro;
      dentro.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Não são permitidos valores negativos!"));
      d.B_OKClick(d.B_OK);
      EXPECT_EQ(dentro.verify(), QString());
      EXPECT_EQ(d.ModalResult(), mrNone);
      d.DBEdit_Complemento->setText(QStringLiteral("12.5"));
      d.DBMemo_Observacao->setText(QStringLiteral("abater"));
      d.B_OKClick(d.B_OK);
    });
    tela->b_AdicionaClick(tela->b_Adiciona);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(pendentes(), QStringList{QStringLiteral("1|1|12.5|abater")});
  EXPECT_EQ(listados(), (QList<int>{2, 3}));
  EXPECT_EQ(tela->lbl_Total->text(), QStringLiteral("1000,00"));
  EXPECT_TRUE(tela->b_Remove->isEnabled());
  EXPECT_TRUE(tela->B_Confirmar->isEnabled());
  // Cancel adds nothing.
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [](TForm& f) {
      auto& d = dynamic_cast<TF_Instrucao_Titulo_Detalhe&>(f);
      d.B_CancelaClick(d.B_Cancela);
    });
    tela->b_AdicionaClick(tela->b_Adiciona);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(pendentes().size(), 1);
  // A date instruction refuses 31/02/2024; two selected titles: one dialog, two rows.
  tela->ed_Instrucao->setText(QStringLiteral("3"));
  tela->ed_InstrucaoExit();
  tela->b_SelecionarTodosClick(tela->b_SelecionarTodos);
  EXPECT_EQ(tela->titulosSelecionados(), 2);
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [](TForm& f) {
      auto& d = dynamic_cast<TF_Instrucao_Titulo_Detalhe&>(f);
      d.DBEdit_Complemento->setText(QStringLiteral("31/02/2024"));
      ScriptedMessages dentro;
      dentro.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Data inválida. Por favor, verifique!"));
      d.B_OKClick(d.B_OK);
      EXPECT_EQ(dentro.verify(), QString());
      EXPECT_EQ(d.ModalResult(), mrNone);
      d.DBEdit_Complemento->setText(QStringLiteral("29/02/2024"));
      d.DBMemo_Observacao->setText(QStringLiteral("prorroga"));
      d.B_OKClick(d.B_OK);
    });
    tela->b_AdicionaClick(tela->b_Adiciona);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(pendentes(), (QStringList{QStringLiteral("1|1|12.5|abater"), QStringLiteral("2|3|29/02/2024|prorroga"),
                                      QStringLiteral("3|3|29/02/2024|prorroga")}));
  EXPECT_EQ(listados(), QList<int>{});
  EXPECT_FALSE(tela->b_Adiciona->isEnabled());
  EXPECT_EQ(tela->lbl_Total->text(), QStringLiteral("3300,00"));
  // Remove the current pending row (the first): title 1 comes back.
  tela->M_Instrucao.first();
  tela->b_RemoveClick(tela->b_Remove);
  EXPECT_EQ(listados(), QList<int>{1});
  EXPECT_EQ(tela->lbl_Total->text(), QStringLiteral("2300,00"));
}

// "Confirmar": a species change skips the dialog, needs its account and rewrites the manual title's
// fine and daily interest (other bank); the rows are committed with the account; a failing insert
// undoes every row of that confirmation and keeps the pending list.
TEST_F(InstrucaoTela, ConfirmarTrocaDeEspecie) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_MORA = 'METODO_C', CALCULO_MULTA = 'METODO_C'"));
  tela->ed_Instrucao->setText(QStringLiteral("4"));
  tela->ed_InstrucaoExit();
  tela->ed_Especie->setText(QStringLiteral("7"));
  tela->ed_EspecieExit();
  tela->ed_EmpresaLocal->setText(QStringLiteral("1"));
  tela->ed_Conta->setText(QStringLiteral("7100"));
  vaiPara(1);
  tela->b_AdicionaClick(tela->b_Adiciona);  // no dialog
  EXPECT_EQ(pendentes(), QStringList{QStringLiteral("1|4|7|.")});
  EXPECT_EQ(tela->M_Instrucao.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asInteger(), 71);
  // A pending row whose insert fails (no instruction code): nothing stays, the list is kept.
  tela->M_Instrucao.append();
  tela->M_Instrucao.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(2);
  tela->M_Instrucao.post();
  EXPECT_ANY_THROW(tela->B_ConfirmarClick(tela->B_Confirmar));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.INSTRUCAO_TITULO")), QStringLiteral("0"));
  EXPECT_EQ(committed(QStringLiteral("SELECT MULTA FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1")), QStringLiteral("0"));
  EXPECT_EQ(tela->M_Instrucao.recordCount(), 2);
  tela->M_Instrucao.last();
  tela->M_Instrucao.deleteRecord();
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Operação confirmada !"));
    tela->B_ConfirmarClick(tela->B_Confirmar);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_INSTRUCAO_COBRANCA || '|' || COMPLEMENTO || '|' || SEQ_CONTA_CORRENTE || '|' ||"
                                     " OBSERVACAO || '|' || TO_CHAR(DATA, 'YYYY-MM-DD') FROM ZORDA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 1")),
            QStringLiteral("4|7|71|.|") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
  EXPECT_EQ(committed(QStringLiteral("SELECT MULTA || '|' || MORA_DIARIA FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1")),
            QStringLiteral("20|.33"));
  EXPECT_TRUE(tela->M_Instrucao.isEmpty());
  EXPECT_EQ(tela->lbl_Total->text(), QStringLiteral("0,00"));
  EXPECT_FALSE(tela->B_Confirmar->isEnabled());
  EXPECT_FALSE(tela->b_Remove->isEnabled());
  EXPECT_FALSE(tela->Panel_Conta->isVisibleTo(tela));
  EXPECT_TRUE(tela->ed_Instrucao->text().isEmpty());
}

// Normal mode ends its confirmation with a commit, also of a transaction it found open.
TEST_F(InstrucaoTela, ConfirmarComitaATransacaoAberta) {
  tela->ed_Instrucao->setText(QStringLiteral("1"));
  tela->ed_InstrucaoExit();
  vaiPara(1);
  {
    ScriptedMessages msgs;
    detalhe(msgs, QStringLiteral("10"));
    tela->b_AdicionaClick(tela->b_Adiciona);
    EXPECT_EQ(msgs.verify(), QString());
  }
  host.startTransaction();
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Operação confirmada !"));
  tela->B_ConfirmarClick(tela->B_Confirmar);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_FALSE(host.inTransaction());
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER || '|' || COMPLEMENTO FROM ZORDA_FIN.INSTRUCAO_TITULO")), QStringLiteral("1|10"));
}

// The companies combo in the order of the text it shows, "<Todas>" among them, starting on "<Todas>".
TEST_F(InstrucaoTela, EmpresasPeloTextoMostrado) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (12, 'Abatedouro Doze', 1)"));
  auto* outra = zorda::ui::create<TF_Instrucao_Titulo>(&app);
  const QStringList itens = outra->cb_Empresa->Items();
  EXPECT_EQ(itens, (QStringList{QStringLiteral("( 01) Frigorifico Um"), QStringLiteral("( 12) Abatedouro Doze"), QStringLiteral("<Todas>")}));
  EXPECT_EQ(outra->cb_Empresa->Text(), QStringLiteral("<Todas>"));
  outra->cb_Empresa->setItemIndex(1);
  outra->b_PesquisarClick(outra->b_Pesquisar);
  EXPECT_TRUE(outra->Q_Titulo.isEmpty());  // company 12 has no titles
  outra->Free();
}

// A click on a column title sorts by that column; each click wraps the text again.
TEST_F(InstrucaoTela, OrdenaPelaColuna) {
  tela->ordenaTitulos(7);  // Valor
  tela->Q_Titulo.first();
  EXPECT_EQ(tela->Q_Titulo.fieldByName(QStringLiteral("Chave")).asInteger(), 1);
  tela->ordenaTitulos(3);  // Número
  tela->ordenaTitulos(3);
  EXPECT_EQ(tela->Q_Titulo.sql().text().count(QStringLiteral("/* Clausula ORDER BY T */")), 3);
  EXPECT_TRUE(tela->Q_Titulo.sql().text().trimmed().endsWith(QStringLiteral("ORDER BY \"Numero\"")));
  EXPECT_EQ(listados(), (QList<int>{1, 2, 3}));
}

using zorda::sales::returns::DevolucaoEmAndamento;

// 10.125 -> 10.13, 10.124 -> 10.12; the complements by composition, selection flag, extent and kind.
TEST(Instrucao, ComplementoDaDevolucao) {
  EXPECT_DOUBLE_EQ(Truncar(10.125), 10.13);
  EXPECT_DOUBLE_EQ(Truncar(10.124), 10.12);
  EXPECT_DOUBLE_EQ(Truncar(7), 7);
  EXPECT_EQ(Truncar(10.125), 10.13);
  EXPECT_EQ(Truncar(1.234999), 1.24);
  struct Caso {
    const char* composicao;
    double agrupado;
    int tipo;
    int extensao;
    double valorAberto, valor, abatimento;
    const char* complemento;
  };
  const Caso casos[] = {
      {"O", 0, 0, 1, 500, 500, 0, "10,13"},      // composition "O": DESCONTO_SOBREPRECO adjusted
      {"N", 0, 0, 1, 180, 300, 0, "180"},        // integral: 200 + 50 above the open 180
      {"N", 0, 0, 1, 300, 300, 0, "250,00"},     // integral within the open amount: two decimals
      {"N", 0, 0, 1, 2500, 2500, 0, "250,00"},   // never thousands separators
      {"N", 0, 3, 0, 300, 300, 0, "250,00"},     // kind 3 counts as integral
      {"N", 0, 6, 0, 100, 300, 0, "100"},        // kind 6 as well
      {"N", 0, 0, 0, 300, 300, 0, "1234,5"},     // partial: TOTAL_GERAL
      {"N", 1, 0, 1, 300, 1000, 20, "40"},       // chosen by order: TOTAL_DESCONTO
      {"N", 1, 0, 1, 300, 50, 20, "30"},         // ... above the amount: VALOR - ABATIMENTO
  };
  DevolucaoEmAndamento ponto;
  ponto.extensao_devolucao = 1;
  ponto.total_desconto_2 = 1234.5;
  EXPECT_EQ(complementoDevolucao(ponto, 5000, 5000, 0, QLatin1Char('.')), QStringLiteral("1234.50"));
  for (const Caso& c : casos) {
    DevolucaoEmAndamento d;
    d.composicao = QString::fromLatin1(c.composicao);
    d.pedido_agrupado = c.agrupado;
    d.modalidade_devolucao = c.tipo;
    d.extensao_devolucao = c.extensao;
    d.desconto_sobrepreco = 10.125;
    d.total_desconto_2 = 200;
    d.total_valor_icms_st = 50;
    d.total_geral = 1234.5;
    d.total_desconto = 40;
    EXPECT_EQ(complementoDevolucao(d, c.valorAberto, c.valor, c.abatimento), QString::fromLatin1(c.complemento))
        << c.composicao << ' ' << c.agrupado << ' ' << c.tipo << ' ' << c.extensao << ' ' << c.valorAberto;
  }
}

// The instruction a return calls for on a species: kinds x extent x electronic, kind 8 overriding.
TEST(Instrucao, InstrucaoDaDevolucaoPelaEspecie) {
  struct Caso {
    int tipo;
    int extensao;
    bool quebra;
    bool eletronica;
    const char* coluna;
  };
  const Caso casos[] = {
      {0, 0, true, false, "CLASSIFICACAO_SEM_ENVIO"},  {0, 1, true, true, "CLASSIFICACAO_COM_ENVIO"},
      {6, 0, false, false, "CLASSIFICACAO_SEM_ENVIO"}, {6, 1, false, true, "CLASSIFICACAO_COM_ENVIO"},
      {0, 0, false, false, "INSTRUCAO_PARCIAL_DEPOSITO"}, {1, 0, false, true, "CODIGO_INSTRUCAO_PARCIAL"},
      {0, 1, false, false, "INSTRUCAO_INTEGRAL_DEPOSITO"}, {1, 1, false, true, "CODIGO_INSTRUCAO_INTEGRAL"},
      {8, 1, false, true, "DEVOLUCAO_OUTRA_VENDA_C_ENVIO"}, {8, 0, true, false, "DEVOLUCAO_OUTRA_VENDA_S_ENVIO"},
      {3, 1, false, true, ""},                          {2, 0, false, false, ""},
  };
  for (const Caso& c : casos) {
    DevolucaoEmAndamento d;
    d.modalidade_devolucao = c.tipo;
    d.extensao_devolucao = c.extensao;
    d.quebra_peso = c.quebra;
    EXPECT_EQ(colunaInstrucaoDevolucao(d, c.eletronica), QString::fromLatin1(c.coluna)) << c.tipo << ' ' << c.extensao << ' ' << c.eletronica;
  }
}

// The wizard's instruction step on an integral return of order 500 (titles 1 and 2; title 3 belongs
// to another order): return 77 registered, integral code 1 (numeric), species 7 electronic.
class InstrucaoDevolucao : public InstrucaoTela {
 protected:
  void SetUp() override {
    InstrucaoTela::SetUp();
    tela->Free();
    tela = nullptr;
    F_Instrucao_Titulo = nullptr;
    for (const char* sql : {
             "INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (1, 500)",
             "INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (2, 500)",
             "INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (3, 501)",
             "INSERT INTO ZORDA_VEN.DEVOLUCAO_PEDIDO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO, TIPO_DEVOLUCAO) VALUES (77, 500, 'D')",
             "INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_INSTRUCAO_INTEGRAL, INSTRUCAO_INTEGRAL_DEPOSITO) VALUES (1, 1, 3)",
             "UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET COBRANCA_ELETRONICA = 1 WHERE ID_ESPECIE_COBRANCA = 7",
             // An instruction of another code on title 1, kept by the closing check.
             "INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER,"
             " COMPLEMENTO) VALUES (900, 3, 1, '01/01/2027')",
         })
      host.execute(QString::fromUtf8(sql));
    d.modalidade_devolucao = 0;
    d.extensao_devolucao = 1;
    d.pedido_devolvido = 500;
    d.id_devolucao_pedido = 77;
    d.total_desconto = 2000;
    d.total_desconto_2 = 900;
    d.total_valor_icms_st = 100;
    d.composicao = QStringLiteral("N");
    d.sql_titulos_abertos = QString::fromUtf8(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\", T.CODIGO_ESPECIE \"Especie\","
        " T.DESCRICAO_TITULO \"Favorecido\", T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.CODIGO_CLIENTE \"Codigo Cliente\","
        " T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\", T.ABATIMENTO Abatimento,"
        " T.NUMERO_TITULO_BANCO numero_titulo_banco, ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO"
        " FROM ZORDA_FIN.V_TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
        " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND T.DATA_BAIXA IS NULL");
    InstalaInstrucaoDevolucao(true);
  }
  void TearDown() override {
    InstalaInstrucaoDevolucao(false);
    InstrucaoTela::TearDown();
  }
  zorda::sales::returns::AberturaInstrucao abertura() {
    zorda::sales::returns::AberturaInstrucao a;
    a.owner = &app;
    a.devolucao = &d;
    a.sequencialPedido = 500;
    a.codigoInstrucao = QStringLiteral("1");
    a.descricaoInstrucao = QStringLiteral("ABATIMENTO");
    return a;
  }
  DevolucaoEmAndamento d;
};

// Presets and locks, complements from the return, the relation to the return, key 5, the titles
// leaving the list, nothing committed; closing asks, No deletes only the order's integral-code rows.
TEST_F(InstrucaoDevolucao, InstrucoesDaDevolucaoIntegral) {
  host.startTransaction();
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Instrucao_Titulo"), [this](TForm& f) {
    auto& t = dynamic_cast<TF_Instrucao_Titulo&>(f);
    tela = &t;
    EXPECT_TRUE(t.devolucao);
    EXPECT_EQ(F_Devolucao_Mercadoria_Corrente, &d);
    EXPECT_EQ(t.ed_Instrucao->text(), QStringLiteral("1"));
    EXPECT_EQ(t.lbl_Instrucao->text(), QStringLiteral("ABATIMENTO"));
    for (QWidget* w : std::initializer_list<QWidget*>{t.cb_Campo, t.cb_Operador, t.cb_Periodo, t.cb_Empresa, t.b_Pesquisar, t.b_SelecionarTodos})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(listados(), (QList<int>{1, 2}));
    // The searches do nothing here.
    t.b_PesquisarIncluirClick(t.b_PesquisarIncluir);
    EXPECT_EQ(listados(), (QList<int>{1, 2}));
    // Title 1 (open 1000 >= 900 + 100): "1000,00"; title 2 (open 1100): "1000,00" too.
    for (int chave : {1, 2}) {
      vaiPara(chave);
      ScriptedMessages dialogo;
      dialogo.expectModal(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [](TForm& df) {
        auto& dd = dynamic_cast<TF_Instrucao_Titulo_Detalhe&>(df);
        EXPECT_EQ(dd.DBEdit_Complemento->text(), QStringLiteral("1000,00"));
        dd.B_OKClick(dd.B_OK);
        EXPECT_EQ(dd.ModalResult(), mrOk);  // the numeric check reads it
      });
      t.b_AdicionaClick(t.b_Adiciona);
      EXPECT_EQ(dialogo.verify(), QString());
      EXPECT_EQ(listados(), (QList<int>{1, 2}));  // still listed until confirmed
    }
    // Remove the first pending row: the list goes to the title of the row now current.
    t.M_Instrucao.first();
    t.b_RemoveClick(t.b_Remove);
    EXPECT_EQ(t.Q_Titulo.fieldByName(QStringLiteral("Chave")).asInteger(), 2);
    vaiPara(1);
    {
      ScriptedMessages dialogo;
      dialogo.expectModal(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [](TForm& df) {
        auto& dd = dynamic_cast<TF_Instrucao_Titulo_Detalhe&>(df);
        dd.DBEdit_Complemento->setText(QStringLiteral("500,5"));
        dd.B_OKClick(dd.B_OK);
      });
      t.b_AdicionaClick(t.b_Adiciona);
      EXPECT_EQ(dialogo.verify(), QString());
    }
    {
      ScriptedMessages ok;
      ok.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Operação confirmada !"));
      t.B_ConfirmarClick(t.B_Confirmar);
      EXPECT_EQ(ok.verify(), QString());
    }
    EXPECT_EQ(listados(), QList<int>{});
    EXPECT_EQ(t.ed_Instrucao->text(), QStringLiteral("1"));  // kept in returns mode
    EXPECT_TRUE(host.inTransaction());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO D, ZORDA_FIN.INSTRUCAO_TITULO I"
                                    " WHERE D.ID_DEVOLUCAO_PEDIDO = 77 AND I.SEQUENCIAL_INSTRUCAO_RECEBER = D.SEQUENCIAL_INSTRUCAO_RECEBER")),
              QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5 AND NUMERO IN (1, 2)")), QStringLiteral("2"));
    // 1000 + 500.50 differs from 2000: No deletes the two integral-code rows and keeps the screen open.
    const QString pergunta = QString::fromUtf8("Valor da Instrução (R$ 1.500,50) não confere com o Valor Total da Devolução (R$ 2.000,00). Deseja Continuar!");
    {
      ScriptedMessages fecha;
      fecha.expectMessage(TMsgDlgType::mtInformation, pergunta, mrNo);
      t.setModalResult(mrCancel);
      EXPECT_EQ(fecha.verify(), QString());
    }
    EXPECT_EQ(t.ModalResult(), mrNone);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.INSTRUCAO_TITULO WHERE CODIGO_INSTRUCAO_COBRANCA = 1")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = 900")), QStringLiteral("1"));
    // Now 0 against 2000: Yes closes.
    {
      ScriptedMessages fecha;
      fecha.expectMessage(TMsgDlgType::mtInformation,
                          QString::fromUtf8("Valor da Instrução (R$ 0,00) não confere com o Valor Total da Devolução (R$ 2.000,00). Deseja Continuar!"),
                          mrYes);
      t.setModalResult(mrCancel);
      EXPECT_EQ(fecha.verify(), QString());
    }
    EXPECT_EQ(t.ModalResult(), mrCancel);
  });
  zorda::sales::returns::abreInstrucaoDevolucao(abertura());
  tela = nullptr;
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(F_Devolucao_Mercadoria_Corrente, nullptr);
  EXPECT_EQ(F_Instrucao_Titulo.get(), nullptr);
  ASSERT_TRUE(host.inTransaction());
  host.rollback();
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO")), QStringLiteral("0"));
}

// The species exit chooses the instruction of the return (electronic: with remittance), and the
// instructions that add up close without a question; a failing relation undoes only that confirmation.
TEST_F(InstrucaoDevolucao, EspecieEscolheAInstrucaoEConfereFecha) {
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.INSTRUCAO_COBRANCA SET CAMPO_MODIFICACAO = 'I' WHERE CODIGO_INSTRUCAO_COBRANCA = 4"));
  d.total_desconto = 1000;
  host.startTransaction();
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Instrucao_Titulo"), [this](TForm& f) {
    auto& t = dynamic_cast<TF_Instrucao_Titulo&>(f);
    tela = &t;
    t.ed_Instrucao->setText(QStringLiteral("4"));
    t.ed_InstrucaoExit();
    t.ed_Especie->setText(QStringLiteral("9"));  // not electronic: the deposit column
    t.ed_EspecieExit();
    EXPECT_EQ(t.ed_Instrucao->text(), QStringLiteral("3"));
    EXPECT_EQ(t.lbl_Instrucao->text(), QStringLiteral("PRORROGAR"));
    t.ed_Especie->setText(QStringLiteral("7"));  // electronic
    t.ed_EspecieExit();
    EXPECT_EQ(t.ed_Instrucao->text(), QStringLiteral("1"));
    EXPECT_EQ(t.lbl_Instrucao->text(), QStringLiteral("ABATIMENTO"));
    // Back to a plain instruction on title 1.
    t.ed_InstrucaoExit();
    vaiPara(1);
    {
      ScriptedMessages dialogo;
      dialogo.expectModal(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [](TForm& df) {
        auto& dd = dynamic_cast<TF_Instrucao_Titulo_Detalhe&>(df);
        dd.B_OKClick(dd.B_OK);
      });
      t.b_AdicionaClick(t.b_Adiciona);
      EXPECT_EQ(dialogo.verify(), QString());
    }
    // An unknown return: the relation fails, this confirmation's rows go, the pending row stays.
    d.id_devolucao_pedido = 78;
    EXPECT_ANY_THROW(t.B_ConfirmarClick(t.B_Confirmar));
    EXPECT_TRUE(host.inTransaction());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.INSTRUCAO_TITULO WHERE CODIGO_INSTRUCAO_COBRANCA = 1")), QStringLiteral("0"));
    EXPECT_EQ(t.M_Instrucao.recordCount(), 1);
    d.id_devolucao_pedido = 77;
    {
      ScriptedMessages ok;
      ok.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Operação confirmada !"));
      t.B_ConfirmarClick(t.B_Confirmar);
      EXPECT_EQ(ok.verify(), QString());
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COMPLEMENTO FROM ZORDA_FIN.INSTRUCAO_TITULO WHERE CODIGO_INSTRUCAO_COBRANCA = 1")), QStringLiteral("1000,00"));
    EXPECT_EQ(listados(), QList<int>{2});
    t.setModalResult(mrOk);  // 1000 = 1000: no question
    EXPECT_EQ(t.ModalResult(), mrOk);
  });
  zorda::sales::returns::abreInstrucaoDevolucao(abertura());
  tela = nullptr;
  EXPECT_EQ(msgs.verify(), QString());
  host.rollback();
}

// A list sorted by a column in returns mode: the confirmation still takes the instructed title out
// and the list stays sorted by that column.
TEST_F(InstrucaoDevolucao, ConfirmaComAListaOrdenada) {
  host.startTransaction();
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Instrucao_Titulo"), [this](TForm& f) {
    auto& t = dynamic_cast<TF_Instrucao_Titulo&>(f);
    tela = &t;
    t.ordenaTitulos(3);  // Número
    vaiPara(1);
    {
      ScriptedMessages dialogo;
      dialogo.expectModal(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), [](TForm& df) {
        auto& dd = dynamic_cast<TF_Instrucao_Titulo_Detalhe&>(df);
        dd.B_OKClick(dd.B_OK);
      });
      t.b_AdicionaClick(t.b_Adiciona);
      EXPECT_EQ(dialogo.verify(), QString());
    }
    {
      ScriptedMessages ok;
      ok.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Operação confirmada !"));
      t.B_ConfirmarClick(t.B_Confirmar);
      EXPECT_EQ(ok.verify(), QString());
    }
    EXPECT_EQ(listados(), QList<int>{2});
    EXPECT_TRUE(t.Q_Titulo.sql().text().trimmed().endsWith(QStringLiteral("ORDER BY \"Numero\"")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO WHERE ID_DEVOLUCAO_PEDIDO = 77")), QStringLiteral("1"));
    d.total_desconto = 1000;  // adds up: closes without a question
    t.setModalResult(mrOk);
  });
  zorda::sales::returns::abreInstrucaoDevolucao(abertura());
  tela = nullptr;
  EXPECT_EQ(msgs.verify(), QString());
  host.rollback();
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
