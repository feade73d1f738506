// The NF-e text of a billed invoice ("F"), byte for byte, and the records that depend on its data.
#include "printing/nfe/tests/nfetest.h"

#include "platform/ui/scripted.h"

#include <QApplication>

namespace {

// The text of invoice 1234 as the layout wants it, written by hand: one CR after every record, one
// blank where a field is empty by rule, accents removed and the quote turned into a blank.
const char* const kNota1234 =
    "A|2.00|NFe35261212345678000195550010000012341000010010|\r"
    "B|35|000001001|Venda de producao|1|55|1|1234|2026-12-14|2026-12-14|1|3550308|1|1|0|2|1|3|ZORDA 1.0|\r"
    "C|Frigorifico Alamo Ltda|Alamo|123456789110| | | |\r"
    "C02|12345678000195|\r"
    "C05|Rua das Flores|100| |Centro|3550308|Sao Paulo|SP|01001000|1058|BRASIL|1133334444|\r"
    "E|Mercado D Oeste|987654321000| |\r"
    "E02|98765432000110|\r"
    "E05|Av. Brasil|SN| |Jardim|3509502|Campinas|SP|13010000|1058|BRASIL|9998765432|\r"
    "H|1| |\r"
    "I|101| |Picanha Bovina (10)|02013000| | |5101|KG|100.5000|35.5000|3567.75| |KG|100.5000|35.5000| | | |\r"
    "M|\r"
    "N|\r"
    "N02|0|00|3|3567.75|12.00|428.13|\r"
    "Q|\r"
    "Q02|01|3567.75|1.65|58.87|\r"
    "R|58.87|\r"
    "R02|3567.75|1.65|\r"
    "S|\r"
    "S02|01|3567.75|7.60|271.15|\r"
    "W|\r"
    "W02|3567.75|428.13|0.00|0.00|3567.75|0.00| |0.00| |0.00|58.87|271.15|0.00|3567.75|\r"
    "X|0|\r"
    "X03|Transportes Rapidos| |Rod. SP 330 km 10|SP|Jundiai|\r"
    "X04|11222333000144|\r"
    "X18|ABC1234|SP| |\r"
    "X26|10|CAIXA|ALAMO| |100.500|110.250|\r"
    "X33|L55|\r"
    "Y|\r"
    "Y02|1234|3567.75| |3567.75|\r"
    "Y07|1234-1|2027-01-13|1783.88|\r"
    "Y07|1234-2|2027-02-12|1783.87|\r"
    "Z|Obs fiscal|Romaneio: 900. Nro pedido: 7001. Seq.: 2. Nro lacre: L55. Corpo. Adicional. "
    "Nat. Op.: 5101 Base Calc. Prod.: 3.567,75 Valor ICMS Prod.: 428,13 Aliq.: 12,00 ICMS normal;  |\r";

class Faturamento : public NFeTest {
 protected:
  QString usuario() { return scalar(QStringLiteral("SELECT USER FROM DUAL")); }
  QString nomeArquivo(const QString& faixa) {
    return QStringLiteral("NFe_") + faixa + u'_' + usuario() + QStringLiteral("_19122026102030(Romaneio_900).txt");
  }
  void esperaSucesso(ScriptedMessages& m, const QString& nome) {
    m.expectMessage(TMsgDlgType::mtInformation,
                    QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  }
};

TEST_F(Faturamento, TheFileAndTheLogHoldTheRecordsOfTheInvoiceByteForByte) {
  ScriptedMessages m;
  const QString nome = nomeArquivo(QStringLiteral("1234-1234"));
  esperaSucesso(m, nome);
  gera({1001});
  EXPECT_EQ(m.verify(), QString());
  ASSERT_EQ(arquivos(), QStringList{nome});
  EXPECT_EQ(conteudo(nome), QByteArray("NOTA FISCAL|1|\r") + kNota1234);
  EXPECT_EQ(committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 1001")),
            QString::fromLatin1(QByteArray("NOTA FISCAL|1|\r") + kNota1234));
  EXPECT_EQ(committed(QStringLiteral("SELECT USUARIO_CRIACAO || ' ' || TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS')"
                                     " FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 1001")),
            usuario() + QStringLiteral(" 19/12/2026 10:20:30"));
  // Key 1 keeps the run's keys; key 2 is cleared at the end.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1")),
            QStringLiteral("1001"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 2")), QStringLiteral("0"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
