// Kelvascos' service invoice: the host's screen with its three queries, the fixture invoice's page
// compared with the page its tables describe, the item area and its continued pages, the description
// and observation slices, an invoice without ISS, two invoices, and the electronic document marked
// only for a printed invoice.

#include "avulsatest.h"

#include "framework/PrintDispatch.h"
#include "platform/printing/printerror.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Saida_Avulsa_Servico_Kelvascos.h"

#include <QApplication>

using zorda::layouts::servico::ImprimeNotaSaidaAvulsaServicoKelvascos;
using zorda::printing::TLinha;
using zorda::printing::TSize;

namespace {

// The host's standalone-invoice screen of service invoices: the invoices under key 3, their items,
// their ISS lines.
class TelaServico : public zorda::ui::TComponent {
 public:
  explicit TelaServico(zorda::data::Connection* c)
      : zorda::ui::TComponent(nullptr, QStringLiteral("F_Nota_Avulsa")), Q_NotaSaida(c), Q_Itens(c), Q_Tributacao(c) {
    Q_NotaSaida.sql().setText(QStringLiteral(
        "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, NAT.CODIGO_NATUREZA_OPERACAO, NAT.NOME DESCRICAO_NATUREZA_OPERACAO,"
        " N.DATA_EMISSAO, C.RAZAO_SOCIAL NOME_CLIENTE, C.TIPO_PESSOA, C.CGC CNPJ_CLIENTE, C.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE,"
        " C.ENDERECO ENDERECO_CLIENTE, 'LONDRINA' CIDADE_CLIENTE, C.UF UF_CLIENTE, N.OBSERVACOES_CORPO, N.VALOR_TOTAL"
        "  FROM ZORDA_MAT.NOTA_SAIDA N JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
        "  LEFT JOIN ZORDA_MAT.NATUREZA_OPERACAO NAT ON NAT.CODIGO_NATUREZA_OPERACAO = 5933"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 3) ORDER BY N.NOTA_SAIDA"));
    Q_Itens.sql().setText(QStringLiteral(
        "SELECT LPAD(TO_CHAR(CODIGO_PRODUTO), 6, '0') CODIGO_PRODUTO, DESCRICAO, PESO QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL"
        "  FROM ZORDA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO"));
    Q_Tributacao.sql().setText(QStringLiteral(
        "SELECT BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO FROM ZORDA_FIS.TRIBUTACAO_SAIDA"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND TIPO_IMPOSTO = 11 AND TIPO_TRIBUTACAO = 1"));
    new zorda::framework::TDataSetDaTela(this, QStringLiteral("Q_NotaSaida"), &Q_NotaSaida);
    new zorda::framework::TDataSetDaTela(this, QStringLiteral("Q_Itens"), &Q_Itens);
    new zorda::framework::TDataSetDaTela(this, QStringLiteral("Q_Tributacao"), &Q_Tributacao);
  }
  const char* className() const override { return "TF_Nota_Avulsa"; }
  zorda::data::Query Q_NotaSaida, Q_Itens, Q_Tributacao;
};

class Kelvascos : public AvulsaTest {
 protected:
  void SetUp() override {
    AvulsaTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ENDERECO = 'RUA DAS FLORES, 100', INSCRICAO_ESTADUAL = '9012345678'"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO)"
                        " VALUES (5933, 'PRESTACAO DE SERVICO', 'S')"));
  }
  // A service invoice with its electronic document (situation 'P') and, unless `semIss`, its ISS line.
  void servico(int seq, int numero, bool comIss = true, double total = 200) {
    nota(seq, numero, 1, QStringLiteral("G"), total);
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO) VALUES (:s, 1, 'P')"),
         {{QStringLiteral("s"), seq}});
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = :s WHERE SEQUENCIAL_NOTA_SAIDA = :s"), {{QStringLiteral("s"), seq}});
    if (comIss)
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
                          " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) VALUES (:s, 1, 11, 1, 5933, 200, 5, 10)"),
           {{QStringLiteral("s"), seq}});
  }
  void itens(int seq, int n, const QString& descricao = QStringLiteral("SERVICO DE ABATE")) {
    for (int i = 0; i < n; ++i)
      linha(seq, 1, 1, 10, 100, descricao);
  }
  bool imprimeServico(const QList<int>& notas) {
    exec(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = 3"));
    for (int n : notas)
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (3, :n)"), {{QStringLiteral("n"), n}});
    try {
      ImprimeNotaSaidaAvulsaServicoKelvascos(&tela, &rd);
    } catch (const zorda::ui::EAbort&) {
      return false;
    }
    return true;
  }
  QString situacoes() {
    return committed(QStringLiteral("SELECT LISTAGG(ID_NOTA_FISCAL || ':' || SITUACAO, ',') WITHIN GROUP (ORDER BY ID_NOTA_FISCAL)"
                                    " FROM ZORDA_NFE.NOTA_FISCAL"));
  }
  bool temLinha(int documento, int pag, int linha) {
    const QStringList t = pagina(documento, pag);
    return std::any_of(t.begin(), t.end(), [&](const QString& x) { return x.startsWith(QString::number(linha) + u','); });
  }

  TelaServico tela{&host};
};

const char* const kPagina[] = {
    "13,2 [normal] PRESTACAO DE SERVICO          ",
    "13,42 [normal] 5933",
    "13,60 [normal] 04/03/2024",
    "13,140 [comp17] 123",
    "16,13 [normal] MERCADO BOM PRECO LTDA",
    "17,13 [normal] RUA DAS FLORES, 100",
    "17,100 [normal] LONDRINA",
    "17,150 [normal] PR",
    "18,13 [normal] 12.345.678/0001-95",
    "18,75 [normal] 9012345678",
    "22,1 [normal]  000101",
    "22,20 [normal]     010",
    "22,31 [normal] SERVICO DE ABATE",
    "22,124 [normal]      10,00",
    "22,150 [normal]     100,00",
    "23,1 [normal]  000101",
    "23,20 [normal]     010",
    "23,31 [normal] SERVICO DE ABATE",
    "23,124 [normal]      10,00",
    "23,150 [normal]     100,00",
    "54,30 [normal]  200,00",
    "54,48 [normal]     005",
    "54,79 [normal]      10,00",
    "54,150 [normal]     200,00",
};

}  // namespace

TEST_F(Kelvascos, PaginaDaNotaComoAsTabelasDescrevemEODocumentoMarcado) {
  servico(7, 123);
  itens(7, 2);
  ASSERT_TRUE(imprimeServico({7}));
  ASSERT_EQ(captura.documents().size(), 1);
  ASSERT_EQ(paginas(), 1);
  const auto& p = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(p.lines, 64);
  EXPECT_EQ(p.columns, 165);
  EXPECT_EQ(p.lpp, TLinha::Oito);
  EXPECT_EQ(p.pitch, TSize::S20cpp);
  QStringList esperado;
  for (const char* t : kPagina)
    esperado << QString::fromUtf8(t);
  EXPECT_EQ(pagina(), ordena(esperado));
  EXPECT_EQ(dialogos.setupCalls, 1);
  EXPECT_EQ(situacoes(), QStringLiteral("7:A"));
}

TEST_F(Kelvascos, PreviewNaoMarcaNada) {
  servico(7, 123);
  itens(7, 2);
  rd.OpcoesPreview.Preview = true;
  ASSERT_TRUE(imprimeServico({7}));
  EXPECT_TRUE(pagina().contains(QStringLiteral("13,140 [comp17] 123")));
  EXPECT_EQ(situacoes(), QStringLiteral("7:P"));
}

TEST_F(Kelvascos, VinteQuatroItensEnchemAAreaOVigesimoQuintoVaiParaAFolhaSeguinte) {
  servico(7, 123);
  itens(7, 24);
  ASSERT_TRUE(imprimeServico({7}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("45,31 [normal] SERVICO DE ABATE")));
  EXPECT_FALSE(temLinha(0, 0, 54));
  // The line after the 24th item is past the area: the next page repeats the header and takes the totals.
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("13,140 [comp17] 123")));
  EXPECT_FALSE(temLinha(0, 1, 22));
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("54,150 [normal]     200,00")));

  captura.clear();
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'P'"));
  itens(7, 1, QStringLiteral("SERVICO DE DESOSSA"));
  ASSERT_TRUE(imprimeServico({7}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("13,140 [comp17] 123")));
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("22,31 [normal] SERVICO DE DESOSSA")));
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("22,150 [normal]     100,00")));
}

TEST_F(Kelvascos, DescricaoEmFatiasDeOitentaEQuatro) {
  servico(7, 123);
  const QString cem = QString(84, u'A') + QString(16, u'B');
  const QString cento = QString(84, u'C') + QString(84, u'D') + u'E';
  linha(7, 1, 1, 10, 100, cem);
  linha(7, 1, 1, 10, 100, cento);
  ASSERT_TRUE(imprimeServico({7}));
  const QStringList t = pagina();
  for (const QString& esperado : {QStringLiteral("22,31 [normal] ") + QString(84, u'A'), QStringLiteral("23,31 [normal] ") + QString(16, u'B'),
                                  QStringLiteral("23,150 [normal]     100,00"), QStringLiteral("24,31 [normal] ") + QString(84, u'C'),
                                  QStringLiteral("25,31 [normal] ") + QString(84, u'D'), QStringLiteral("26,31 [normal] E"),
                                  QStringLiteral("26,124 [normal]      10,00"), QStringLiteral("26,150 [normal]     100,00")})
    EXPECT_TRUE(t.contains(esperado)) << esperado.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("22,150 [normal]     100,00")));
  EXPECT_FALSE(temLinha(0, 0, 27));
}

TEST_F(Kelvascos, ObservacaoDeTrezentosCaracteresEmTresLinhas) {
  servico(7, 123);
  itens(7, 1);
  const QString obs = QString(140, u'X') + QString(140, u'Y') + QString(20, u'Z');
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :o"), {{QStringLiteral("o"), obs}});
  ASSERT_TRUE(imprimeServico({7}));
  const QStringList t = pagina();
  EXPECT_TRUE(t.contains(QStringLiteral("47,2 [normal] ") + QString(140, u'X')));
  EXPECT_TRUE(t.contains(QStringLiteral("48,2 [normal] ") + QString(140, u'Y')));
  EXPECT_TRUE(t.contains(QStringLiteral("49,2 [normal] ") + QString(20, u'Z')));
  EXPECT_TRUE(t.contains(QStringLiteral("54,150 [normal]     200,00")));
}

TEST_F(Kelvascos, SemLinhaDeIssOsCamposZerados) {
  servico(7, 123, false);
  itens(7, 1);
  ASSERT_TRUE(imprimeServico({7}));
  const QStringList t = pagina();
  EXPECT_TRUE(t.contains(QStringLiteral("54,30 [normal]    0,00")));
  EXPECT_TRUE(t.contains(QStringLiteral("54,48 [normal]     000")));
  EXPECT_TRUE(t.contains(QStringLiteral("54,79 [normal]       0,00")));
}

TEST_F(Kelvascos, DuasNotasUmDocumentoCadaUmaEmSuaPagina) {
  servico(7, 123);
  servico(8, 124);
  itens(7, 1);
  itens(8, 1);
  ASSERT_TRUE(imprimeServico({7, 8}));
  ASSERT_EQ(captura.documents().size(), 1);
  ASSERT_EQ(paginas(), 2);
  EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("13,140 [comp17] 123")));
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("13,140 [comp17] 124")));
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("22,31 [normal] SERVICO DE ABATE")));
  EXPECT_EQ(situacoes(), QStringLiteral("7:A,8:A"));
}

TEST_F(Kelvascos, SetupRecusadoNadaImprimeNemMarca) {
  servico(7, 123);
  itens(7, 1);
  dialogos.setupAnswers = {false};
  EXPECT_THROW(imprimeServico({7}), zorda::printing::PrintCancelled);
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(situacoes(), QStringLiteral("7:P"));
}

TEST_F(Kelvascos, TelaSemAsConsultasDizQualFalta) {
  TelaAvulsa semConsultas(nullptr, QStringLiteral("F_Nota_Avulsa"));
  try {
    ImprimeNotaSaidaAvulsaServicoKelvascos(&semConsultas, &rd);
    FAIL() << "sem erro";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Q_NotaSaida não encontrado em F_Nota_Avulsa"));
  }
  EXPECT_TRUE(captura.documents().isEmpty());
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
