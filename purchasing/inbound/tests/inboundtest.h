#pragma once
// The inbound invoice screens on a fresh schema: company 1 (CNPJ 11222333000181, GO), the unified
// entry switched on, supplier 10 with an active entity and 11 with an inactive one, client 20, the
// categories and document models built by small named builders, invoices by `nota`. The list is
// created and shown as its callers do; the header editor is the list's.

#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "purchasing/inbound/NotaEntradaGlobais.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"

#include <QStringList>

using namespace zorda::purchasing::inbound;
using namespace zorda::ui;

class InboundTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    exec("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA, ATIVA_NOTA_ENTRADA_UNIFICADA) VALUES (1, 1)");
    exec("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, '55', 'Brasil')");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, ID_PAIS, RAMO_ATIVIDADE)"
         " VALUES (1, 'Frigorífico Vale Verde', '11.222.333/0001-81', 'GO', 1, 'FRIG')");
    exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, UTILIZA_CONSOLE_DIVERGENCIA, FORMA_BAIXAR_DIVERGENCIA)"
         " VALUES (1, 0, 0)");
    exec("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_ORGAO_SEFAZ) VALUES ('GO', 'Goiás', 52)");
    exec("INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, ELETRONICO)"
         " VALUES (1, '01', 'Nota Fiscal', 0)");
    exec("INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, ELETRONICO)"
         " VALUES (55, '55', 'Nota Fiscal Eletrônica', 1)");
    exec("INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, ELETRONICO)"
         " VALUES (57, '57', 'Conhecimento de Transporte Eletrônico', 1)");
    fornecedor(10, "Agropecuária Boa Vista Ltda", "44555666000181", 1);
    fornecedor(11, "Rações Inativas Ltda", "77888999000181", 0);
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ) VALUES (920, 20, 'Mercado Central', 1,"
         " '12345678000195')");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE)"
         " VALUES (20, 'Mercado Central', 'Mercado Central', '12345678000195', 'GO', 920)");
    categoria(1, "Compra de insumos");
    categoria(2, "Devolução de venda", {QStringLiteral("DEVOLUCAO=1"), QStringLiteral("IMPRIME_NOTA_DEVOLUCAO=1")});
  }
  void TearDown() override {
    if (lista)
      lista->Free();
    F_Nota_Entrada_Novo = nullptr;
    setImportandoXML(false);
    LibraryTest::TearDown();
  }

  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  void exec(const QString& sql) { host.execute(sql); }

  // A supplier with its entity (id 900 + code), active or not.
  void fornecedor(int codigo, const char* nome, const char* cnpj, int ativa) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ) VALUES (%1, %2, '%3', %4, '%5')")
             .arg(900 + codigo).arg(codigo).arg(QString::fromUtf8(nome)).arg(ativa).arg(QLatin1String(cnpj)));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO, ID_ENTIDADE)"
                        " VALUES (%1, '%2', '%3', 'GO', 'A', %4)")
             .arg(codigo).arg(QString::fromUtf8(nome)).arg(QLatin1String(cnpj)).arg(900 + codigo));
  }
  // An active entry category; other columns as "COLUMN=value".
  void categoria(int seq, const char* descricao, const QStringList& colunas = {}) {
    QString cols = QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, ID_MODELO_DOCUMENTO_EFD");
    QString vals = QStringLiteral("%1, '%2', 1, 1").arg(seq).arg(QString::fromUtf8(descricao));
    substitui(cols, vals, colunas);
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (%1) VALUES (%2)").arg(cols, vals));
  }
  // A stored invoice of company 1, supplier 10, category 1, model 01, entered today; consistent
  // totals (100 of products); other columns as "COLUMN=value".
  void nota(int seq, const QStringList& colunas = {}) {
    QString cols = QStringLiteral(
        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, CODIGO_FORNECEDOR,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, ID_MODELO_DOCUMENTO_EFD, TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO, ORIGEM, CODIGO_INDICE,"
        " IMPORTADA, SENHA");
    QString vals = QStringLiteral("%1, 1, %1, '1', 'NF', TRUNC(SYSDATE) - 1, TRUNC(SYSDATE), 10, 1, 1, 100, 100, 'A', 'M', 1, 0, %1")
                       .arg(seq);
    substitui(cols, vals, colunas);
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (%1) VALUES (%2)").arg(cols, vals));
  }

  // What an item of CFOP 1353 (freight on purchases) needs to pass the item checks: the CFOP an entry
  // one, no PIS/COFINS credit base or type (code 0) allowed for it.
  void fiscalDoFrete() {
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (1353, '0')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (1353, '0')");
  }

  // The host's session as a second database user: actions of the owner ZORDA are never audited.
  // Called before the list opens; the rows made so far are committed.
  void conectaComo(const QString& usuario, const QString& senha) {
    exec(QStringLiteral("CREATE USER %1 IDENTIFIED BY \"%2\"").arg(usuario, senha));
    exec(QStringLiteral("GRANT CREATE SESSION TO %1").arg(usuario));
    host.close();
    host.setParams({QStringLiteral("SERVER NAME=") + path, QStringLiteral("USER NAME=") + usuario,
                    QStringLiteral("PASSWORD=") + senha});
    host.open();
    host.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
    host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(1); END;"));
    dm->Database1.adopt(host.handle());
  }

  // The list as the CT-e batch import holds it: created and its FormShow run.
  TF_Nota_Entrada_Novo* abreLista() {
    F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
    lista->Show();
    return lista;
  }
  TF_Nota_Entrada_Detalhe_Novo* editor() { return F_Nota_Entrada_Detalhe_Novo; }
  zorda::data::Query& q() { return lista->Q_Nota_Entrada; }
  // The list's current row on the invoice, every situation and date: as the XML imports reopen it.
  void posiciona(int seq) {
    lista->ComboCampo->setItemIndex(0);
    lista->Word_Search->setText(QString());
    for (TCheckBox* c : {lista->cbAbertas, lista->cbAdvertencias, lista->cbDivergentes, lista->cbCanceladas, lista->cbDenegadas,
                         lista->cbFechadas, lista->cbAgAnalise, lista->cbAnalisado})
      c->setChecked(true);
    lista->DataInicialEd->setDate(QDate(2000, 1, 1));
    lista->btnLocaliza->Click();
    ASSERT_TRUE(q().locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), seq)) << seq;
  }
  // The editor on the list's current invoice without showing it (what the imports do), set up as
  // its show does.
  void preparaEditor() {
    editor()->MainTable = &q();
    editor()->HabilitaFornecedorOuCliente(int(q().fieldByName(QStringLiteral("DEVOLUCAO")).asFloat()));
    editor()->FormShow(editor());
  }
  QString coluna(int seq, const char* col) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %2").arg(QLatin1String(col)).arg(seq));
  }
  // SEQUENCIAL_NOTA_ENTRADA of the listed rows.
  QStringList listadas() {
    QStringList out;
    for (q().first(); !q().eof(); q().next()) out << q().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asString();
    q().first();
    out.sort();
    return out;
  }

  TF_Nota_Entrada_Novo* lista = nullptr;

  // The columns and values of an INSERT with "COLUMN=value" pairs replacing or adding to them.
  static void substitui(QString& cols, QString& vals, const QStringList& colunas) {
    QStringList c = cols.split(QStringLiteral(", ")), v = vals.split(QStringLiteral(", "));
    for (QString& s : c) s = s.trimmed();
    for (const QString& par : colunas) {
      const int eq = int(par.indexOf(u'='));
      const QString nome = par.left(eq).trimmed();
      const int i = int(c.indexOf(nome));
      if (i >= 0)
        v[i] = par.mid(eq + 1);
      else {
        c << nome;
        v << par.mid(eq + 1);
      }
    }
    cols = c.join(QStringLiteral(", "));
    vals = v.join(QStringLiteral(", "));
  }
};
