// The carried totals of the continuous standalone form: the carry-forward and brought-forward lines of
// a form hold the exact sum of the values its item lines print, at values whose doubles lie off their
// decimals and at totals of more digits than a double keeps.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant_Continuo.h"
#include "platform/data/currency.h"

using namespace zorda::layouts::avulsa;
using zorda::data::Currency;

namespace {

class TotaisAvulsa : public AvulsaTest {
 public:
  // The texts of a form at a column among the item lines, without their position.
  QStringList valores(int p, int coluna) {
    QStringList r;
    for (const QString& t : pagina(0, p)) {
      const QString posicao = t.section(u' ', 0, 0);
      const int linha = posicao.section(u',', 0, 0).toInt();
      if (posicao.section(u',', 1, 1).toInt() == coluna && linha > 27 && linha < 53)
        r << t.section(u']', 1).trimmed();
    }
    return r;
  }
  // The figure of the form's carry line ("A TRANSPORTAR") or brought-forward line ("DE TRANSPORTE").
  QString transporte(int p, const QString& texto) {
    for (const QString& t : pagina(0, p))
      if (t.contains(texto))
        return t.mid(t.lastIndexOf(QStringLiteral("....")) + 4).trimmed();
    return QString();
  }
};

TEST_F(TotaisAvulsa, OTransporteEASomaExataDosItensDoFormulario) {
  struct Caso {
    const char* nome;
    std::vector<const char*> valores;  // repeated over the form's 25 lines, then one more line
  } casos[] = {
      {"centavos", {"0.1", "0.2", "1.13", "2.01", "4.35", "0.57"}},
      {"milhares", {"1000.10", "2.67", "0.29", "1.01", "4.35"}},
      {"trilhoes", {"400000000000.01", "399999999999.99", "400000000000.03"}},
  };
  int seq = 7100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    captura.clear();
    nota(++seq, 1234);
    Currency esperado;
    for (int i = 0; i < 26; ++i) {
      const char* v = c.valores[size_t(i) % c.valores.size()];
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO,"
                          " DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA)"
                          " VALUES (ZORDA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, :n, 101, 'PRODUTO 1', 1, 1, 10, :t, 12, '000', 'KG')"),
           {{QStringLiteral("n"), seq}, {QStringLiteral("t"), QString::fromLatin1(v).toDouble()}});
      if (i < 25)
        esperado += *Currency::parse(QString::fromLatin1(v));
    }
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvantContinuo, {seq}));
    ASSERT_EQ(paginas(), 2);
    // What the form's item lines print adds up to what it carries, and the next form brings it.
    const QStringList itens = valores(0, 140);
    ASSERT_EQ(itens.size(), 25);
    Currency impresso;
    for (const QString& t : itens)
      impresso += *Currency::parse(t, QLatin1Char(','), QLatin1Char('.'));
    EXPECT_EQ(impresso, esperado);
    EXPECT_EQ(transporte(0, QStringLiteral("A TRANSPORTAR")), impresso.format(QStringLiteral("##,###,##0.00")));
    EXPECT_EQ(transporte(1, QStringLiteral("DE TRANSPORTE")), impresso.format(QStringLiteral("##,###,##0.00")));
  }
}

}  // namespace
