#pragma once
// The e-document manager on a fresh schema, talking to the stub middleware on 127.0.0.1: company 1
// (CNPJ 11.222.333/0001-81, SP) uses NF-e and points at the stub; company 2 does not use NF-e.

#include "edoc/U_eDoc.h"
#include "edoc/testing/stubmanageredoc.h"
#include "framework/rotinas/ChaveAcesso.h"
#include "framework/tests/librarytest.h"

#include <QApplication>
#include <QDate>
#include <QHash>
#include <QRegularExpression>

using namespace zorda::edoc;
using namespace zorda::ui;
using zorda::edoc::testing::StubManagerEdoc;

class EdocTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    empresa(1, QStringLiteral("11.222.333/0001-81"), QStringLiteral("SP"), 1);
    empresa(2, QStringLiteral("44.555.666/0001-81"), QStringLiteral("BA"), 0);
    parametrosNFe(1);
  }
  void TearDown() override {
    if (form)
      form->Free();
    LibraryTest::TearDown();
  }

  void exec(const QString& sql, const QVariantHash& binds = {}) { host.execute(sql, binds); }
  void empresa(int codigo, const QString& cgc, const QString& uf, int utilizaNFe) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, CIDADE) VALUES (:c, :n, :g, :u, 'Cidade')"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), QStringLiteral("Empresa %1").arg(codigo)},
          {QStringLiteral("g"), cgc}, {QStringLiteral("u"), uf}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE) VALUES (:c, :u)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("u"), utilizaNFe}});
  }
  void parametrosNFe(int emp) {
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO,"
                        " EDOC_SENHA, EDOC_DELIMITADOR, EDOC_MOTIVOS_CONTINGENCIA, IMPRESSORAS_EDOC)"
                        " VALUES (:e, '127.0.0.1', :p, 'G1', 'edoc', 's3cr3t', ',', 'Falha SEFAZ; ;Sem internet', 'Padrao;;Laser 2')"),
         {{QStringLiteral("e"), emp}, {QStringLiteral("p"), int(stub.port())}});
  }
  void parametro(const QString& coluna, const QString& valor) {
    exec(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET %1 = %2").arg(coluna, valor));
  }
  // An NF-e of company emp.
  void nota(int id, const QString& situacao, int emp = 1, int forma = 1, const QString& chave = QString()) {
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, NUMERO_DOCUMENTO,"
                        " SERIE, ESPECIE, CHAVE_ACESSO, ORIGEM, VALOR_TOTAL) VALUES (:i, :e, :s, :f, :i, '1', 'NFE', :k, 'A', 100)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("e"), emp}, {QStringLiteral("s"), situacao}, {QStringLiteral("f"), forma},
          {QStringLiteral("k"), chave.isEmpty() ? QVariant() : QVariant(chave)}});
  }
  // The note's access key made of its own row, as the authority rebuilds it from the text: the
  // state's code of the company's UF, the year and month of the issue date (the database's today
  // for a row without one), the company's CNPJ, model 55, the series, the number, the emission
  // form and the numeric code (20000000 + id when the row has none). Stored on the row, with its
  // code, and returned.
  QString chaveDaNota(int id) {
    const QStringList c =
        scalar(QStringLiteral("SELECT TO_CHAR(NVL(N.DATA_EMISSAO, SYSDATE), 'YYYY-MM-DD') || '|' || E.CGC || '|' || E.UF || '|' ||"
                              " N.SERIE || '|' || N.NUMERO_DOCUMENTO || '|' || NVL(N.FORMA_EMISSAO, 1) || '|' ||"
                              " NVL(N.CODIGO_NUMERICO, TO_CHAR(20000000 + N.ID_NOTA_FISCAL)) FROM ZORDA_NFE.NOTA_FISCAL N"
                              " JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA WHERE N.ID_NOTA_FISCAL = %1")
                   .arg(id))
            .split(u'|');
    if (c.size() != 7)
      return QString();
    QString cnpj = c[1];
    cnpj.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    const QString chave = zorda::rotinas::MontaChaveAcesso({codigoUF(c[2]), QDate::fromString(c[0], Qt::ISODate), cnpj, 55,
                                                            c[3].toLongLong(), c[4].toLongLong(), c[5].toInt(), c[6]});
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = :k, CODIGO_NUMERICO = :c WHERE ID_NOTA_FISCAL = :i"),
         {{QStringLiteral("k"), chave}, {QStringLiteral("c"), chave.mid(35, 8)}, {QStringLiteral("i"), id}});
    return chave;
  }
  // The IBGE code of the fixtures' states.
  static QString codigoUF(const QString& uf) {
    static const QHash<QString, QString> codigos{{QStringLiteral("SP"), QStringLiteral("35")},
                                                 {QStringLiteral("BA"), QStringLiteral("29")},
                                                 {QStringLiteral("MT"), QStringLiteral("51")},
                                                 {QStringLiteral("GO"), QStringLiteral("52")}};
    return codigos.value(uf.trimmed().toUpper());
  }
  // The note's one product line, of the note's value: a note the tax authority accepts has items that
  // add up to its totals.
  void itemDoValor(int id) {
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO, NCM, CFOP,"
                        " UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_PRODUTO, ORIGEM_MERCADORIA, CST_ICMS)"
                        " SELECT ID_NOTA_FISCAL * 100 + 1, ID_NOTA_FISCAL, '10', 'Carne', '02013000', '5101', 'KG', 1, VALOR_TOTAL,"
                        " VALOR_TOTAL, 0, '041' FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :i"),
         {{QStringLiteral("i"), id}});
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET VALOR_PRODUTOS = VALOR_TOTAL WHERE ID_NOTA_FISCAL = :i"),
         {{QStringLiteral("i"), id}});
  }
  // A billed load with one invoice (and order) per NF-e id.
  void romaneio(int rom, const QList<int>& notas, int emp = 1) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (:r, :e)"),
         {{QStringLiteral("r"), rom}, {QStringLiteral("e"), emp}});
    for (int id : notas) {
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA,"
                          " ORIGEM, ID_NOTA_FISCAL) VALUES (:i, :r, :e, 'A', :i)"),
           {{QStringLiteral("i"), id}, {QStringLiteral("r"), rom}, {QStringLiteral("e"), emp}});
    }
  }
  TF_eDoc* abre() {
    form = zorda::ui::create<TF_eDoc>(&app);
    F_eDoc = form;
    return form;
  }
  // The form with Q_NFe open on a note (the current company is the note's) and the connection set.
  TF_eDoc* abreNaNota(int id) {
    abre();
    form->Q_NFe.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(id);
    form->Q_NFe.paramByName(QStringLiteral("CODIGO_PAIS")).setAsFloat(55);
    form->Q_NFe.open();
    return form;
  }

  StubManagerEdoc stub;
  TF_eDoc* form = nullptr;
};

// Each test program's main: the screens need a widget application.
#define EDOC_TEST_MAIN                              \
  int main(int argc, char** argv) {                 \
    QApplication qapp(argc, argv);                  \
    ::testing::InitGoogleTest(&argc, argv);         \
    return RUN_ALL_TESTS();                         \
  }
