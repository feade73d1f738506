// The payment receipt of the payables list ("&Recibo"): each layout's captured page against the
// texts written out by hand, the date question, the refusals and the amount in words.
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "payablestest.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/report.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

using L = QStringList;

QString u(const char* s) { return QString::fromUtf8(s); }
QString dia(int deslocamento) { return QDate::currentDate().addDays(deslocamento).toString(QStringLiteral("dd/MM/yyyy")); }

class Recibo : public PayablesTest {
 protected:
  void SetUp() override {
    PayablesTest::SetUp();
    exec("UPDATE ZORDA.CONFIG_ZORDA SET RECIBO_TITULO_PAGAR = 1");
    exec("UPDATE ZORDA_FIS.EMPRESA SET CIDADE = 'Cuiabá', UF = 'MT', ENDERECO = 'Rua A', NUMERO = '10', CEP = '78000-000',"
         " FONE = '6533334444', CGC = '12345678000195', INSCRICAO_ESTADUAL = '123456789' WHERE CODIGO_EMPRESA = 1");
    exec("UPDATE ZORDA_MAT.FORNECEDOR SET TIPO_PESSOA = 'J', CGC = '11222333000181', ENDERECO = 'Av B', NUMERO = '20',"
         " CIDADE = 'Campo Grande', UF = 'MS', FONE = '6733335555' WHERE CODIGO_FORNECEDOR = 10");
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, SITUACAO, TIPO_PESSOA, CGC, ENDERECO, NUMERO, CIDADE, UF, FONE)"
         " VALUES (13, 'Joao Silva', 'A', 'F', '12345678909', 'Rua C', '3', 'Dourados', 'MS', '6799990000')");
    exec("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (1, 'Pagamento', 1, 'B')");
    exec("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (29, 'Dinheiro', 1, 'D')");
    exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Banco do Brasil')");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_MOVIMENTO (SEQUENCIAL_ESPECIE_MOVIMENTO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'CH', 'Cheque')");
    criaLista();
  }
  void layout(const char* l) { exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_RECIBO_PAGAR = '%1'").arg(QLatin1String(l))); }
  // A payment of the title on the day (offset from today) through a bank movement numbered `documento`.
  void pagamento(int id, int seq, int deslocamento, double valor, int tipo = 1, const char* obs = "NULL") {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_ESPECIE_MOVIMENTO, DOCUMENTO, DATA,"
                        " VALOR) VALUES (%1, 1, 'D%1', TRUNC(SYSDATE) + %2, %3)")
             .arg(id)
             .arg(deslocamento)
             .arg(valor));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO, VALOR, VALOR_LIQUIDO,"
                        " DATA, CODIGO_TIPO_BAIXA, SEQUENCIAL_MOVIMENTO_BANCARIO, OBSERVACAO, DATA_CRIACAO)"
                        " VALUES (%1, %2, 1, %3, %3, TRUNC(SYSDATE) + %4, %5, %1, %6, SYSDATE + %1 / 86400)")
             .arg(id)
             .arg(seq)
             .arg(valor)
             .arg(deslocamento)
             .arg(tipo)
             .arg(QString::fromUtf8(obs)));
  }
  // Lists every title and selects those given; the current row is the first of them.
  void seleciona(const QList<int>& chaves) {
    abre(0, 0);
    TDBGrid* g = lista->DBGrid1;
    g->ClearSelection();
    int primeiro = -1;
    for (int linha = 0; linha < g->rowCount(); ++linha)
      if (chaves.contains(g->rowValue(linha, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toInt())) {
        g->selectRow(linha);
        if (g->rowValue(linha, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toInt() == chaves.first())
          primeiro = linha;
      }
    if (primeiro >= 0)
      lista->Q_TituloPagar.setRecNo(g->recNoOfRow(primeiro));
  }
  // Presses "&Recibo"; the pages of its preview (none when it stopped).
  QList<zorda::printing::ReportPage> recibo(ScriptedMessages& msgs) {
    zorda::printing::ScriptedPrintDialogs dialogs;
    lista->B_ReciboClick(lista->B_Recibo);
    EXPECT_EQ(msgs.verify(), QString());
    if (dialogs.reportPreviews.isEmpty())
      return {};
    return dialogs.reportPreviews.first()->pages;
  }
  // Answers the date question with OK on the date shown, or on `data` when given.
  static void respondeData(ScriptedMessages& msgs, std::optional<QDate> data = std::nullopt, bool ok = true) {
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_DataPagamento"), [data, ok](TForm& f) {
      auto& d = static_cast<TF_Titulo_Pagar_DataPagamento&>(f);
      if (data)
        d.data_pagamento->setDate(*data);
      (ok ? d.B_OK : d.B_Cancela)->Click();
    });
  }
};

const QString kQuitacao = u("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ");

// One copy of the common block of the layouts B and E as the Part lays it out (E adds its due dates).
L viaB(const char* via, const QString& recebido, const QString& extenso, const QString& titulos, const QString& emissoes,
       const QString& nome, const QString& endereco, const QString& cidade, const QString& cgc, const QString& vencimentos = QString()) {
  L t = {u("  Recibo"), u(via), u("Valor Recebido"), u("R$"), recebido,
         u("Empresa"), u("Frigorifico Um"), u("Filial"), u("Rua A 10"), u("Endereço"), u("Cuiabá-78000-000"),
         u("Inscr. Est."), u("123456789"), u("CNPJ"), u("12345678000195"), u("Fone/Fax"), u("6533334444"),
         u("DECLARO, para os devidos fins de direito, ter recebido da firma"), u("Frigorifico Um"),
         u("a importância líquida de R$"), recebido, u("(") + extenso + u(")"),
         u("referente ao pagamento do(s):"), u("Título(s):"), titulos, u("Emissão(ões):"), emissoes};
  if (!vencimentos.isNull())
    t << u("Vencimento(s):") << vencimentos;
  t << u("Cuiabá, ") + dataPorExtenso(QDate::currentDate()) << kQuitacao << u("Assinatura") << u("Nome") << nome << u("Endereço")
    << endereco << u("Cidade") << cidade << u("CPF/CNPJ:") << cgc;
  return t;
}

TEST_F(Recibo, SemSelecaoPedeOsTitulos) {
  layout("LAYOUT_B");
  titulo(1);
  titulo(2);
  abre(0, 0);
  lista->DBGrid1->ClearSelection();
  exec("DELETE FROM ZORDA.CLAUSULA_IN");
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtInformation, u("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
  EXPECT_TRUE(recibo(msgs).isEmpty());
  // The current row outside the selection: the same.
  lista->DBGrid1->selectRow(lista->DBGrid1->rowOfRecNo(2));
  lista->Q_TituloPagar.setRecNo(1);
  ScriptedMessages msgs2;
  msgs2.expectMessage(TMsgDlgType::mtInformation, u("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
  EXPECT_TRUE(recibo(msgs2).isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN")), QStringLiteral("0"));
  abre(0, 999);  // nothing listed: nothing happens
  ScriptedMessages nada;
  EXPECT_TRUE(recibo(nada).isEmpty());
}

TEST_F(Recibo, SemPagamentoNadaImprime) {
  layout("LAYOUT_B");
  titulo(1);
  seleciona({1});
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtWarning, u("Não existe pagamento para o título T1!"));
  EXPECT_TRUE(recibo(msgs).isEmpty());
  // The selection stays handed over.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || '/' || MAX(NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0")), QStringLiteral("1/1"));
}

// Layout B over titles of two suppliers: one receipt each (two copies on its page), each with its own
// paid value and the selected titles' value in words.
TEST_F(Recibo, LayoutBDoisFornecedores) {
  layout("LAYOUT_B");
  titulo(1, {QStringLiteral("VALOR=100"), QStringLiteral("DATA_BAIXA=TRUNC(SYSDATE)")});
  titulo(2, {QStringLiteral("VALOR=1500"), QStringLiteral("CODIGO_FORNECEDOR=13")});
  titulo(3, {QStringLiteral("VALOR=250.5"), QStringLiteral("CODIGO_FORNECEDOR=13")});
  pagamento(1, 1, 0, 100);
  pagamento(2, 2, -1, 1000);
  pagamento(3, 3, -1, 200.25);
  seleciona({1, 2, 3});
  ScriptedMessages msgs;
  const auto pages = recibo(msgs);
  ASSERT_EQ(pages.size(), 2);
  const QString emissao = dia(-10);
  const L fornecedor = viaB("1ª Via", u("100,00"), u("cem reais"), u("T1"), emissao, u("Fornecedor Ativo"), u("Av B 20"), u("Campo Grande"),
                            u("11.222.333/0001-81"));
  L esperado = fornecedor;
  esperado << viaB("2ª Via", u("100,00"), u("cem reais"), u("T1"), emissao, u("Fornecedor Ativo"), u("Av B 20"), u("Campo Grande"),
                   u("11.222.333/0001-81"));
  EXPECT_EQ(pages[0].texts(), esperado);
  const QString extenso = u("mil, setecentos e cinquenta reais e cinquenta centavos");
  L joao = viaB("1ª Via", u("1.200,25"), extenso, u("T2, T3"), emissao + u(", ") + emissao, u("Joao Silva"), u("Rua C 3"), u("Dourados"),
                u("123.456.789-09"));
  joao << viaB("2ª Via", u("1.200,25"), extenso, u("T2, T3"), emissao + u(", ") + emissao, u("Joao Silva"), u("Rua C 3"), u("Dourados"),
               u("123.456.789-09"));
  EXPECT_EQ(pages[1].texts(), joao);
}

// The amount in words at its edges, as the receipt writes the titles' value.
TEST_F(Recibo, ValorPorExtenso) {
  layout("LAYOUT_B");
  const struct {
    const char* valor;
    const char* texto;
  } casos[] = {{"0.45", "quarenta e cinco centavos"},
               {"0.01", "um centavo"},
               {"1", "um real"},
               {"1.01", "um real e um centavo"},
               {"1000", "mil reais"},
               {"2001.1", "dois mil e um reais e dez centavos"},
               {"1000000", "um milhão de reais"},
               {"2345678.9", "dois milhões, trezentos e quarenta e cinco mil, seiscentos e setenta e oito reais e noventa centavos"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    exec("DELETE FROM ZORDA_FIN.PAGAMENTO_TITULO");
    exec("DELETE FROM ZORDA_FIN.MOVIMENTO_BANCARIO");
    exec("DELETE FROM ZORDA_FIN.TITULO_PAGAR");
    titulo(1, {QStringLiteral("VALOR=") + QLatin1String(c.valor)});
    pagamento(1, 1, 0, 0.01);
    seleciona({1});
    ScriptedMessages msgs;
    const auto pages = recibo(msgs);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].find(QStringLiteral("Extenso"))->text, u("(") + u(c.texto) + u(")"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
