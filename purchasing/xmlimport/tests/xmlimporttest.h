#pragma once
// The supplier-XML import on a fresh schema: company 1 (CNPJ 11222333000181, GO), the supplier of the
// fixtures (58147036000182, code 10, entity 910) and the carrier (33669912000100, code 30, entity 930),
// entry category 1; the fixtures beside the tests read by name; tax rules built by small named builders.

#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/librarytest.h"
#include "platform/data/memtable.h"
#include "platform/ui/dbgrid.h"
#include "purchasing/xmlimport/DocumentoFornecedor.h"
#include "purchasing/xmlimport/U_RegraImpostoEntrada.h"

#include <QFile>
#include <QStringList>
#include <functional>

using namespace zorda::purchasing::xmlimport;

// The bytes of a fixture under tests/fixtures.
inline QByteArray fixture(const QString& nome) {
  QFile f(qEnvironmentVariable("ZORDA_SOURCE_DIR") + QStringLiteral("/purchasing/xmlimport/tests/fixtures/") + nome);
  if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "fixture " << nome.toStdString() << " missing";
  return f.readAll();
}

// The rows a grid shows, each as its cells' texts joined by "|".
inline QStringList linhasMostradas(const zorda::ui::TCustomDBGrid* g) {
  QStringList linhas;
  for (int r = 0; r < g->rowCount(); ++r) {
    QStringList celulas;
    for (int c = 0; c < g->columnCount(); ++c) celulas << g->rowText(r, c);
    linhas << celulas.join(QLatin1Char('|'));
  }
  return linhas;
}

// The purchase-order lookup as the user answers it: every row offered noted as its "Ordem Compra" and
// "Documento" joined by "|", the current (first) row chosen.
inline std::function<void(zorda::ui::TForm&)> escolheOrdem(QStringList& oferecidas) {
  return [&oferecidas](zorda::ui::TForm& f) {
    auto& p = dynamic_cast<zorda::framework::TF_PesquisaGlobal&>(f);
    for (int r = 0; r < p.DBGrid1->rowCount(); ++r)
      oferecidas << p.DBGrid1->rowText(r, p.DBGrid1->columnOfField(QStringLiteral("Ordem Compra"))) + QLatin1Char('|') +
                        p.DBGrid1->rowText(r, p.DBGrid1->columnOfField(QStringLiteral("Documento")));
    p.B_OK->Click();
  };
}

inline DocumentoFornecedor leFixture(const QString& nome, TipoDocumento tipo) {
  return lerDocumentoFornecedor(fixture(nome), tipo, nome, LimitesDocumentoFornecedor{});
}

class XmlImportTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    exec("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA) VALUES (0)");
  }

  void exec(const QString& sql) { host.execute(sql); }
  // For a test that posts one document once per case: the invoices posted so far (keys from the
  // sequence, which starts at 100001) give up their access key and number, so that each posting
  // stands alone under the one invoice per key, and per supplier's number and series, of a company.
  void liberaChaveDosLancados() {
    exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL, NOTA_ENTRADA = NULL WHERE SEQUENCIAL_NOTA_ENTRADA >= 100001");
  }

  // The parties of the fixtures: company 1 in GO, the supplier 10 (entity 910) and the carrier 30
  // (entity 930), each also a supplier, with the models and category 1 of the invoices.
  void cadastros() {
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, RAMO_ATIVIDADE)"
         " VALUES (1, 'Frigorifico Vale Verde', '11222333000181', 'GO', 'FRIG')");
    exec("INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, ELETRONICO)"
         " VALUES (55, '55', 'Nota Fiscal Eletrônica', 1)");
    exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, ID_MODELO_DOCUMENTO_EFD)"
         " VALUES (1, 'Compra de insumos', 1, 55)");
    parte(10, 910, "Distribuidora Campo Limpo Ltda", "58147036000182", "NATUREZA_ESTABELECIMENTO", "2");
    parte(30, 930, "Transportes Serra Azul Ltda", "33669912000100", "NATUREZA_ESTABELECIMENTO", "3");
  }
  void parte(int codigo, int entidade, const char* nome, const char* cnpj, const char* coluna, const char* valor) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ, UF)"
                        " VALUES (%1, %1, '%2', 1, '%3', 'GO')")
             .arg(entidade).arg(QString::fromUtf8(nome), QLatin1String(cnpj)));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO, ID_ENTIDADE, %5)"
                        " VALUES (%1, '%2', '%3', 'GO', 'A', %4, %6)")
             .arg(codigo).arg(QString::fromUtf8(nome), QLatin1String(cnpj)).arg(entidade).arg(QLatin1String(coluna), QLatin1String(valor)));
  }

  // The units, warehouse 3 of company 1 and its four materials with their stock rows (salt by the kg,
  // gloves by the pair, freight and toll by the unit), the salt's bag of 25 kg and the gloves' own pair.
  void materiaisArmazem() {
    for (const char* u : {"KG", "SC", "PAR", "UN"})
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('%1', '%1')").arg(QLatin1String(u)));
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Central', 1)");
    for (const char* m : {"(501, 'Sal grosso', 'KG')", "(502, 'Luva nitrilica', 'PAR')", "(590, 'Frete sobre compras', 'UN')",
                          "(591, 'Pedagio', 'UN')"}) {
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES %1").arg(QLatin1String(m)));
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (3, %1)")
               .arg(QString::fromLatin1(m).mid(1, 3)));
    }
    exec("UPDATE ZORDA_MAT.MATERIAL SET CODIGO_ALMOXARIFADO = 3");
    exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)"
         " VALUES (501, 'SC', 25, 0)");
    exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)"
         " VALUES (502, 'PAR', 1, 1)");
  }

  // An expense account of company 1 as the purchase orders name it (ZORDA_GER.EMPENHO) and as the
  // distribution checks it (ZORDA_FIS.CONTA_CONTABIL), under one code and description.
  void contaDespesa(int codigo, const char* descricao) {
    const QString nome = QString::fromUtf8(descricao);
    exec(QStringLiteral("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (%1, '%2')").arg(codigo).arg(nome));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA)"
                        " VALUES (%1, '%2', %1, 1)")
             .arg(codigo).arg(nome));
  }

  // A rule row of ZORDA_FIS.PARAMETRO_IMP_ENT_<imposto>: its key, category and "COLUMN=value" pairs.
  void regra(const QString& imposto, int id, int categoria, const QStringList& colunas) {
    QString cols = QStringLiteral("ID_PARAMETRO_IMP_ENT_%1, SEQUENCIAL_CATEGORIA_ENTRADA").arg(imposto);
    QString vals = QStringLiteral("%1, %2").arg(id).arg(categoria);
    for (const QString& par : colunas) {
      const auto igual = par.indexOf(QLatin1Char('='));
      cols += QStringLiteral(", ") + par.left(igual);
      vals += QStringLiteral(", ") + par.mid(igual + 1);
    }
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_%1 (%2) VALUES (%3)").arg(imposto, cols, vals));
  }
  // An ICMS rule GO to GO.
  void regraIcms(int id, int categoria, const QStringList& colunas = {}) {
    regra(QStringLiteral("ICMS"), id, categoria,
          QStringList{QStringLiteral("UF_ORIGEM='GO'"), QStringLiteral("UF_DESTINO='GO'")} + colunas);
  }
  void regraIpi(int id, int categoria, const QStringList& colunas = {}) { regra(QStringLiteral("IPI"), id, categoria, colunas); }
  void regraPisCofins(int id, int categoria, const QStringList& colunas = {}) {
    regra(QStringLiteral("PISCOFINS"), id, categoria, colunas);
  }
};

// The titles of a form as "sequence number value due-date mark" lines ("-" for no value); the mark is
// the column given (the advance flag, or the approval).
inline QStringList linhasTitulos(zorda::data::MemTable& t, const char* marca) {
  QStringList linhas;
  for (int i = 1; i <= t.recordCount(); ++i) {
    t.setRecNo(i);
    const auto& valor = t.fieldByName(QStringLiteral("Valor"));
    linhas << QStringLiteral("%1 %2 %3 %4 %5")
                  .arg(t.fieldByName(QStringLiteral("Sequencial")).asInteger())
                  .arg(t.fieldByName(QStringLiteral("NumeroDuplicata")).asString(),
                       valor.isNull() ? QStringLiteral("-") : QString::number(valor.asFloat(), 'f', 2),
                       t.fieldByName(QStringLiteral("DataVencimento")).asDateTime().date().toString(Qt::ISODate))
                  .arg(t.fieldByName(QString::fromLatin1(marca)).asInteger());
  }
  return linhas;
}

// A grid row of an item (by id_item), its columns as "name=value" (values as the fields give them,
// "null" for none) joined by "|".
inline QString linhaGrade(zorda::data::MemTable& t, int item, const QStringList& colunas) {
  EXPECT_TRUE(t.locate(QStringLiteral("id_item"), item));
  QStringList partes;
  for (const QString& c : colunas) {
    auto& f = t.fieldByName(c);
    partes << c + QLatin1Char('=') + (f.isNull() ? QStringLiteral("null") : f.asString());
  }
  return partes.join(QLatin1Char('|'));
}

inline QDateTime dia(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }
