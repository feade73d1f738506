// The inbound list's "Multi CTe" page: the freight platform's CT-e imported unattended, every stop
// written into the row's error log (ITEM_MULTICTE or MULTICTE_COMPLEMENTAR by the row's type), the
// application's exception handler installed for the import and given back.
#include "inboundtest.h"

#include <QApplication>
#include <QFile>

namespace {

QByteArray fixture(const QString& nome) {
  QFile f(qEnvironmentVariable("ZORDA_SOURCE_DIR") + QStringLiteral("/purchasing/xmlimport/tests/fixtures/") + nome);
  if (!f.open(QIODevice::ReadOnly))
    ADD_FAILURE() << "fixture " << nome.toStdString() << " missing";
  return f.readAll();
}

const QString kChave = QStringLiteral("52261233669912000100570010000007711305712485");
const QString kChaveComplementar = QStringLiteral("52261233669912000100570010000007721305712490");

class MultiCTeTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    fornecedor(30, "Transportes Serra Azul Ltda", "33669912000100", 1);
    exec("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1, MULTICTE_CATEGORIA = 1, MULTICTE_COMP_CATEGORIA = 2,"
         " MULTICTE_CONTA_CONTABIL = 4100, MULTICTE_OBJETO_CUSTO = 77 WHERE CODIGO_EMPRESA = 1");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO)"
         " VALUES (1, 'Fretes sobre compras', 4100, 1, 1)");
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (77, 'Compras')");
    exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 10");
    // The CT-e of an order (protocol 501) and a complementary one (protocol 601), emitted today.
    host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO,"
                                " PROTOCOLO_INTEGRACAO, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO,"
                                " CTE_XML, CTE_FINALIZADO) VALUES (1, 70, 80, 501, 771, 1, :C, TRUNC(SYSDATE), 'A', :X, 0)"),
                 {{QStringLiteral("C"), kChave}, {QStringLiteral("X"), QString::fromUtf8(fixture(QStringLiteral("cte300_frete.xml")))}});
    host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.MULTICTE_COMPLEMENTAR (ID_MULTICTE_COMPLEMENTAR, ID_ITEM_MULTICTE,"
                                " PROTOCOLO_INTEGRACAO, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO,"
                                " CTE_XML, CTE_FINALIZADO) VALUES (2, 1, 601, 772, 1, :C, TRUNC(SYSDATE), 'A', :X, 0)"),
                 {{QStringLiteral("C"), kChaveComplementar},
                  {QStringLiteral("X"), QString::fromUtf8(fixture(QStringLiteral("cte400_frete.xml")))}});
    for (const auto& [id, chave] : {std::pair{1, kChave}, std::pair{2, kChaveComplementar}})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA,"
                          " SITUACAO_NFE, CNPJ_EMITENTE, NOME_EMITENTE, VALOR_TOTAL, DHEMI, XML_DOWNLOAD)"
                          " VALUES (%1, 1, '%2', 'CTE', 'AUTORIZADA', '33669912000100', 'Transportes Serra Azul Ltda', 1520.75,"
                          " SYSDATE, 'S')")
               .arg(id)
               .arg(chave));
  }
  // What the complementary CT-e needs to be posted: its category (freight line on material 590) with
  // the automatic rules of a freight entry within the state, and the NF-e it carries posted and closed.
  void preparaComplementar() {
    // The complementary CT-e's category books its freight line on material 590 and has the automatic
    // rules of a freight entry within the state; the NF-e the CT-e carries are posted and closed.
    fiscalDoFrete();
    categoria(3, "Fretes sobre compras", {QStringLiteral("SERVICOS=1")});
    exec("UPDATE ZORDA_VEN.PARAMETROS SET MULTICTE_COMP_CATEGORIA = 3 WHERE CODIGO_EMPRESA = 1");
    exec("UPDATE ZORDA_VEN.ENTIDADE SET UF = 'GO' WHERE ID_ENTIDADE = 930");
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('UN', 'Unidade')");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Central', 1)");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, APLICACAO_DIRETA)"
         " VALUES (590, 'Frete sobre compras', 'UN', 3, 1)");
    exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (3, 590)");
    exec("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
         " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, CST_IPI, CST_PIS_COFINS) VALUES"
         " (1, 3, 'FRETE', 590, 'UN', '090', '049', '70')");
    exec("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM,"
         " UF_DESTINO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) VALUES (1, 3, 'GO', 'GO', 1353, '090', 0)");
    exec("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, SEQUENCIAL_CATEGORIA_ENTRADA,"
         " CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) VALUES (1, 3, '049', 0)");
    exec("INSERT INTO ZORDA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS, SEQUENCIAL_CATEGORIA_ENTRADA,"
         " CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (1, 3, '70', 0, 0)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)"
         " VALUES ('090', 3, 0)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('049', 'E', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO, CODIGO_TIPO_TRIBUTACAO,"
         " TRIBUTADO_ALIQUOTA_ZERO) VALUES ('70', 'E', 2, 0)");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'Goiânia', 'GO', 5208707)");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (2, 'Aparecida de Goiânia', 'GO', 5201405)");
    nota(91, {QStringLiteral("SITUACAO='F'"), QStringLiteral("CHAVE_ACESSO_NFE='52261258147036000182550010000123451482135774'")});
    nota(92, {QStringLiteral("SITUACAO='F'"), QStringLiteral("CHAVE_ACESSO_NFE='52261258147036000182550010000123461482135780'")});
  }
  // The settings of SetUp again.
  void restaura() {
    exec("UPDATE ZORDA_VEN.PARAMETROS SET MULTICTE_CATEGORIA = 1, MULTICTE_COMP_CATEGORIA = 2, MULTICTE_CONTA_CONTABIL = 4100,"
         " MULTICTE_OBJETO_CUSTO = 77 WHERE CODIGO_EMPRESA = 1");
    exec("UPDATE ZORDA_FIS.CONTA_CONTABIL SET CONTA = 4100");
    exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 10");
    host.execute(QStringLiteral("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_XML = :X"),
                 {{QStringLiteral("X"), QString::fromUtf8(fixture(QStringLiteral("cte300_frete.xml")))}});
  }
  void abrePagina() {
    abreLista();
    lista->pgPrincipal->setActivePage(lista->tsMultiCTe);
    lista->btnLocaliza->Click();
  }
  zorda::data::Query& m() { return lista->Q_MultiCTE; }
  // Imports the row of the type ("MultiCTe" or "MultiCTe Complementar") and returns its error log.
  QString importa(const QString& tipo) {
    if (!lista)
      abrePagina();
    EXPECT_TRUE(m().locate(QStringLiteral("TIPO"), tipo));
    lista->btnImportarMultiCTe->Click();
    return logDe(tipo);
  }
  QString logDe(const QString& tipo) {
    return scalar(tipo == QLatin1String("MultiCTe")
                      ? QStringLiteral("SELECT CTE_LOG_ERROS FROM ZORDA_VEN.ITEM_MULTICTE WHERE PROTOCOLO_INTEGRACAO = 501")
                      : QStringLiteral("SELECT CTE_LOG_ERROS FROM ZORDA_VEN.MULTICTE_COMPLEMENTAR WHERE PROTOCOLO_INTEGRACAO = 601"));
  }
  int notas() { return scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA")).toInt(); }
};

const QString kNormal = QStringLiteral("MultiCTe");
const QString kComplementar = QStringLiteral("MultiCTe Complementar");

TEST_F(MultiCTeTest, PaginaListaOsDoisTiposComANotaDaChave) {
  nota(90, {QStringLiteral("NOTA_ENTRADA=771"), QStringLiteral("CHAVE_ACESSO_NFE='") + kChave + QLatin1Char('\'')});
  abrePagina();
  ASSERT_EQ(m().recordCount(), 2);
  // Ordered by the id descending.
  EXPECT_EQ(m().fieldByName(QStringLiteral("TIPO")).asString(), kComplementar);
  EXPECT_EQ(m().fieldByName(QStringLiteral("DESCRICAO_CTE_SITUACAO")).asString(), QStringLiteral("Autorizada"));
  ASSERT_TRUE(m().locate(QStringLiteral("TIPO"), kNormal));
  EXPECT_EQ(m().fieldByName(QStringLiteral("DOCUMENTO_NOTA_ENTRADA")).asString(), QStringLiteral("771"));
  EXPECT_EQ(m().fieldByName(QStringLiteral("CODIGO_CLIENTE_FORNECEDOR")).asString(), QStringLiteral("30"));
  EXPECT_EQ(lista->view_MultiCTE->bands().last(), QStringLiteral("Nota Entrada"));
  // A finished one is not listed.
  exec("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_FINALIZADO = 1");
  lista->btnLocaliza->Click();
  EXPECT_EQ(m().recordCount(), 1);
}

TEST_F(MultiCTeTest, CadaParadaNoLogDaLinha) {
  const QString categoria = QStringLiteral("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
                                           "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\".");
  const struct {
    const char* nome;
    const char* prepara;
    QString tipo;
    QString log;
  } casos[] = {
      {"regras desligadas", "UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL", kNormal,
       QStringLiteral("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte")},
      {"emitido na véspera", "UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) + 1", kNormal,
       QStringLiteral("Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático")},
      {"complementar sem categoria", "UPDATE ZORDA_VEN.PARAMETROS SET MULTICTE_COMP_CATEGORIA = NULL", kComplementar, categoria},
      {"sem conta", "UPDATE ZORDA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 0", kNormal, categoria},
      {"conta zero cadastrada",
       "BEGIN UPDATE ZORDA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 0;"
       " UPDATE ZORDA_FIS.CONTA_CONTABIL SET CONTA = 0; END;",
       kNormal,
       QStringLiteral("Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo de "
                      "Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\".")},
      {"sem objeto de custo", "UPDATE ZORDA_VEN.PARAMETROS SET MULTICTE_OBJETO_CUSTO = NULL", kNormal,
       QStringLiteral("Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo de "
                      "Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\".")},
      {"sem XML", "UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_XML = NULL", kNormal,
       QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: ") + kChave + QStringLiteral(" não encontrada!")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    restaura();
    exec(QString::fromUtf8(c.prepara));
    if (lista) {
      lista->Free();
      lista = nullptr;
    }
    ScriptedMessages nenhuma;
    EXPECT_EQ(importa(c.tipo), c.log);
    EXPECT_EQ(nenhuma.verify(), QString());
    EXPECT_EQ(notas(), 0);
    // The other table's log is untouched.
    EXPECT_EQ(logDe(c.tipo == kNormal ? kComplementar : kNormal), QString());
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_LOG_ERROS = NULL"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.MULTICTE_COMPLEMENTAR SET CTE_LOG_ERROS = NULL"));
  }
}

TEST_F(MultiCTeTest, VersaoRecusadaNoLogENaLista) {
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_XML = :X"),
               {{QStringLiteral("X"), QString::fromUtf8(fixture(QStringLiteral("cte200_frete.xml")))}});
  EXPECT_EQ(importa(kNormal), QStringLiteral("Erro ao importar XML: Versão de XML não suportada! Apenas permitida versão 4.00 do layout "
                                             "da NFe! - Chave de Acesso: ") + kChave);
  EXPECT_EQ(lista->MemoResultado->Lines(),
            QStringList{QStringLiteral("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!")});
}

// A CT-e 1.04 goes to the generation-1 form, which shows its own messages and posts the invoice with
// the row's date; nothing lands in the row's log.
TEST_F(MultiCTeTest, Cte104ImportadoPelaPrimeiraGeracao) {
  preparaComplementar();
  exec("UPDATE ZORDA_VEN.PARAMETROS SET MULTICTE_CATEGORIA = 3 WHERE CODIGO_EMPRESA = 1");
  exec("INSERT INTO ZORDA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (1, 3, '5353', '1353')");
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
       " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, CST_IPI, CST_PIS_COFINS) VALUES"
       " (2, 3, 'FRETE PESO', 590, 'UN', '090', '049', '70')");
  for (const char* componente : {"PEDAGIO", "GRIS"})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
                        " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, CST_IPI, CST_PIS_COFINS)"
                        " SELECT MAX(ID_PARAMETRO_IMPORT_XML_CTE) + 1, 3, '%1', 590, 'UN', '090', '049', '70'"
                        " FROM ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE")
             .arg(QLatin1String(componente)));
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_XML = :X"),
               {{QStringLiteral("X"), QString::fromUtf8(fixture(QStringLiteral("cte104_frete.xml")))}});
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Dados Importados com sucesso."));
  script.expectMessage(QStringLiteral("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de "
                                      "entrada deverá ser informado a distribuição de custos do item."));
  EXPECT_EQ(importa(kNormal), QString());
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT ESPECIE || ' ' || NOTA_ENTRADA || ' ' || VALOR_TOTAL || ' ' || TO_CHAR(DATA_ENTRADA, 'DD/MM/YYYY')"
                                  " FROM ZORDA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '52110633669912000100570010000004151000415001'")),
            QStringLiteral("CTe 415 165 ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || ' ' || SUM(VALOR_TOTAL) FROM ZORDA_MAT.ITEM_ENTRADA")), QStringLiteral("1 165"));
  EXPECT_FALSE(ImportacaoMultiCTe());
}

TEST_F(MultiCTeTest, FalhaDentroDoFormularioPeloManipuladorDevolvido) {
  // Emitted on the day the automatic rules start: past the gates, into the import form, which raises
  // (no tax rule for the category: the rules apply from the row's emission date on); the message lands
  // in the complementary row's log, and the handler the connection had is back afterwards.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE)");
  // The NF-e the CT-e carries are posted and closed.
  nota(91, {QStringLiteral("SITUACAO='F'"), QStringLiteral("CHAVE_ACESSO_NFE='52261258147036000182550010000123451482135774'")});
  nota(92, {QStringLiteral("SITUACAO='F'"), QStringLiteral("CHAVE_ACESSO_NFE='52261258147036000182550010000123461482135780'")});
  int chamadas = 0;
  app.OnException = [&](TComponent*, const std::exception&) { ++chamadas; };
  ScriptedMessages dialogosDoFormulario;  // what the import form itself may still show
  const QString log = importa(kComplementar);
  EXPECT_TRUE(log.startsWith(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \rNão foi encontrado uma "
                                            "Regra de impostos de ICMS para entrada desse produto:")))
      << log.toStdString();
  EXPECT_EQ(logDe(kNormal), QString());
  EXPECT_EQ(chamadas, 0);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '%1'").arg(kChaveComplementar)),
            QStringLiteral("0"));
  EXPECT_FALSE(ImportacaoMultiCTe());
  ASSERT_TRUE(app.OnException);
  app.OnException(nullptr, std::runtime_error("x"));
  EXPECT_EQ(chamadas, 1);
  app.OnException = nullptr;
  // The page was refreshed: the row shows its error.
  ASSERT_TRUE(m().locate(QStringLiteral("TIPO"), kComplementar));
  EXPECT_EQ(m().fieldByName(QStringLiteral("CTE_LOG_ERROS")).asString(), log);
  // A new import clears the log first.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
  EXPECT_EQ(importa(kComplementar),
            QStringLiteral("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"));
}

TEST_F(MultiCTeTest, ComplementarImportadoEFechadoPeloCabecalho) {
  preparaComplementar();
  // Emitted on the platform today, the day the automatic rules start (the document itself says an
  // earlier day): imported, and the invoice is emitted and entered on the row's date.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE)");
  const QString dataDaLinha = scalar(QStringLiteral("SELECT TO_CHAR(CTE_DATA_EMISSAO, 'DD/MM/YYYY') FROM ZORDA_VEN.MULTICTE_COMPLEMENTAR"));
  int chamadas = 0;
  app.OnException = [&](TComponent*, const std::exception&) { ++chamadas; };
  ScriptedMessages script;
  double mostrada = 0;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm&) {
    mostrada = editor()->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  });
  EXPECT_EQ(importa(kComplementar), QString());
  EXPECT_EQ(script.verify(), QString());
  const QString nota = scalar(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZORDA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '%1'")
                                  .arg(kChaveComplementar));
  ASSERT_FALSE(nota.isEmpty());
  // Closed by the header's close-and-check without divergences (its items' unit costs recomputed),
  // then shown in the editor.
  EXPECT_EQ(coluna(nota.toInt(), "SITUACAO"), QStringLiteral("F"));
  EXPECT_EQ(coluna(nota.toInt(), "IMPORTADA"), QStringLiteral("1"));
  EXPECT_EQ(coluna(nota.toInt(), "TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY')"), dataDaLinha);
  EXPECT_EQ(coluna(nota.toInt(), "TO_CHAR(DATA_ENTRADA, 'DD/MM/YYYY')"), dataDaLinha);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE TIPO = 'O'")), QStringLiteral("0"));
  EXPECT_EQ(mostrada, nota.toDouble());
  // Its one freight line on the page's account and cost object.
  EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_EMPENHO || '/' || CODIGO_OBJETO_CUSTO FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                                  " WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(nota)),
            QStringLiteral("4100/77"));
  EXPECT_EQ(chamadas, 0);
  EXPECT_FALSE(ImportacaoMultiCTe());
  app.OnException = nullptr;
  // The page was refreshed: the row shows its invoice and no error.
  ASSERT_TRUE(m().locate(QStringLiteral("TIPO"), kComplementar));
  EXPECT_EQ(m().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asString(), nota);
  EXPECT_EQ(m().fieldByName(QStringLiteral("CTE_LOG_ERROS")).asString(), QString());
  EXPECT_EQ(logDe(kNormal), QString());
}

// One CT-e, one invoice: a key already posted for the company is refused with the NF-e path's text,
// by the unattended import (in the row's log) and by the queue's generation (in the result log),
// leaving one invoice, one payable and one cost line.
TEST_F(MultiCTeTest, ChaveJaImportadaRecusadaNaImportacaoENaFila) {
  preparaComplementar();
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE)");
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_XML) VALUES (:C, :X)"),
               {{QStringLiteral("C"), kChaveComplementar}, {QStringLiteral("X"), QString::fromUtf8(fixture(QStringLiteral("cte400_frete.xml")))}});
  // The queue as the user saw it before the CT-e was posted, its row marked.
  abreLista();
  lista->pgPrincipal->setActivePage(lista->tsImportacaoXML);
  lista->btnLocaliza->Click();
  int linhaFila = -1;
  for (int r = 0; r < lista->view_ImportaXML->rowCount(); ++r)
    if (lista->view_ImportaXML->rowValue(r, QStringLiteral("CHAVE")).toString() == kChaveComplementar) linhaFila = r;
  ASSERT_GE(linhaFila, 0);
  lista->view_ImportaXML->toggleCheck(linhaFila, 0);

  lista->pgPrincipal->setActivePage(lista->tsMultiCTe);
  lista->btnLocaliza->Click();
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) {});
    EXPECT_EQ(importa(kComplementar), QString());
    EXPECT_EQ(script.verify(), QString());
  }
  const QString seqNota = scalar(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZORDA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '%1'")
                                  .arg(kChaveComplementar));
  ASSERT_FALSE(seqNota.isEmpty());
  const QString numero = coluna(seqNota.toInt(), "NOTA_ENTRADA");
  const QString entrada = coluna(seqNota.toInt(), "TO_CHAR(DATA_ENTRADA, 'DD/MM/YYYY')");
  const QString recusa = QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: ") + numero +
                         QStringLiteral("\rData de Entrada: ") + entrada + QStringLiteral("\rChave de Acesso: ") + kChaveComplementar;
  const auto contagens = [&] {
    return scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '%1') || '/' ||"
                                 " (SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = %2) || '/' ||"
                                 " (SELECT COUNT(*) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %2) FROM DUAL")
                      .arg(kChaveComplementar, seqNota));
  };
  const QString depoisDaPrimeira = contagens();
  EXPECT_TRUE(depoisDaPrimeira.startsWith(QStringLiteral("1/"))) << depoisDaPrimeira.toStdString();

  // The same row imported again, no form shown.
  {
    ScriptedMessages nenhuma;
    EXPECT_EQ(importa(kComplementar), recusa);
    EXPECT_EQ(nenhuma.verify(), QString());
  }
  EXPECT_EQ(contagens(), depoisDaPrimeira);

  // The queue row marked before: its generation stops with the same text, in red.
  lista->pgPrincipal->setActivePage(lista->tsImportacaoXML);
  {
    ScriptedMessages nenhuma;
    try {
      lista->btnGerarNotaEntrada->Click();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(nenhuma.verify(), QString());
  }
  EXPECT_EQ(lista->MemoResultado->Lines(), recusa.split(QLatin1Char('\r')));
  EXPECT_EQ(lista->MemoResultado->lineColor(0), QColor(255, 0, 0));
  EXPECT_EQ(contagens(), depoisDaPrimeira);

  // The database keeps one invoice per key and company whatever writes it; another company, or
  // invoices without a key, are not held back.
  EXPECT_THROW(nota(95, {QStringLiteral("CHAVE_ACESSO_NFE='") + kChaveComplementar + QLatin1Char('\'')}), std::exception);
  exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, ID_PAIS) VALUES (2, 'Filial', '11.222.333/0002-62', 'GO', 1)");
  nota(96, {QStringLiteral("CODIGO_EMPRESA=2"), QStringLiteral("CHAVE_ACESSO_NFE='") + kChaveComplementar + QLatin1Char('\'')});
  nota(97);
  nota(98);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '%1'").arg(kChaveComplementar)),
            QStringLiteral("2"));
}

TEST_F(MultiCTeTest, PosicionarNaInconsistencia) {
  abrePagina();
  lista->ComboCampo->setItemIndex(0);
  lista->Word_Search->setText(QStringLiteral("123"));
  // Without an invoice: the queue page by the key; the criterion bar comes back.
  ASSERT_TRUE(m().locate(QStringLiteral("TIPO"), kNormal));
  lista->btnPosicinarInconcistencia->Click();
  EXPECT_EQ(lista->pgPrincipal->ActivePage(), lista->tsImportacaoXML);
  ASSERT_EQ(lista->Q_ImportaXML.recordCount(), 1);
  EXPECT_EQ(lista->Q_ImportaXML.fieldByName(QStringLiteral("CHAVE")).asString(), kChave);
  EXPECT_EQ(lista->ComboCampo->ItemIndex(), 0);
  EXPECT_EQ(lista->Word_Search->text(), QStringLiteral("123"));
}

TEST_F(MultiCTeTest, PosicionarNaNotaDivergenteAbreOEditor) {
  // The order's CT-e already became an invoice with divergences (an old one): the list finds it in any
  // situation and period and opens it in the header editor; a closed one is only found.
  nota(95, {QStringLiteral("NOTA_ENTRADA=771"), QStringLiteral("SITUACAO='D'"), QStringLiteral("DATA_ENTRADA=TRUNC(SYSDATE) - 400"),
            QStringLiteral("CHAVE_ACESSO_NFE='") + kChave + QLatin1Char('\'')});
  abrePagina();
  ASSERT_TRUE(m().locate(QStringLiteral("TIPO"), kNormal));
  {
    ScriptedMessages s;
    s.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm&) {});
    s.expectMessage(QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
    lista->btnPosicinarInconcistencia->Click();
    EXPECT_EQ(s.verify(), QString());
  }
  EXPECT_EQ(lista->pgPrincipal->ActivePage(), lista->tsNotasEntrada);
  EXPECT_EQ(listadas(), QStringList{QStringLiteral("95")});
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_ENTRADA = 95");
  lista->pgPrincipal->setActivePage(lista->tsMultiCTe);
  lista->btnLocaliza->Click();
  ASSERT_TRUE(m().locate(QStringLiteral("TIPO"), kNormal));
  ScriptedMessages nenhum;
  lista->btnPosicinarInconcistencia->Click();
  EXPECT_EQ(nenhum.verify(), QString());
  EXPECT_EQ(listadas(), QStringList{QStringLiteral("95")});
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
