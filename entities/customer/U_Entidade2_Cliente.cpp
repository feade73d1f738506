/*
 * Builds and runs the customer role form on one cached row belonging to the entity open in
 * F_Entidade2_Detalhe. Shared column lists generate the select, the insert and the update.
 * FormCreate and then FormShow load the row, its side lists and the user's rights; many tabs build
 * their controls later, so work on those is queued until they exist. B_GravaClick saves through
 * GravaDados, and on the post antesDeGravar checks the row and turns typed codes into keys. The
 * master form has to stay alive throughout, because its entity row, configuration and postal-code
 * service are read from here.
 */
#include "entities/customer/U_Entidade2_Cliente.h"
#include "sales/returns/limitecredito/U_Solicita_Alteracao_Limite_Credito.h"
#include "sales/returns/limitecredito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include "entities/master/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/services/U_CEP.h"
#include "platform/data/dataerror.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QDateTime>
#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

// The factory sets this to the open form, and the destructor and FormDestroy clear it, so code
// that reads it has to expect null when no customer form exists.
LibraryGlobal<TF_Entidade2_Cliente> F_Entidade2_Cliente;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// The columns the row's statements write, by where they are edited. Insert only: the key pair and
// the purchase hours, the requested limit and the purchase status.
const char* const kIdentidade[] = {"TIPO_PESSOA", "RAZAO_SOCIAL", "NOME_FANTAZIA", "CGC", "INSCRICAO_ESTADUAL", "ENDERECO",
                                   "NUMERO", "BAIRRO", "CEP", "CIDADE", "UF", "FONE", "FAX", "E_MAIL", "CAIXA_POSTAL",
                                   "CODIGO_CIDADE"};
// A name added here enters the select, the insert and the update together, so it has to exist in
// both V_CLIENTE and CLIENTE. A name listed twice would appear twice in the insert, which the
// database refuses.
const char* const kEditadas[] = {
    // "Dados pessoais"
    "CGC_MATRIZ", "SEQUENCIAL_REGIAO_VENDA", "SEQUENCIAL_SITUACAO_CLIENTE", "ID_SETOR_ENTREGA", "ID_CIDADE_REGIAO",
    "ID_JANELA_ENTREGA", "CONTATO", "CARGO_CONTATO", "ID_TIPO_CADASTRO", "INSCRICAO_MUNICIPAL", "CODIGO_EAN", "SUFRAMA",
    "DATA_VALIDADE_SUFRAMA", "ORGAO_PUBLICO", "SEQUENCIA_ENTREGA",
    // "Endereços"
    "CEP_COBRANCA", "ENDERECO_COBRANCA", "NUMERO_COBRANCA", "BAIRRO_COBRANCA", "CIDADE_COBRANCA", "UF_COBRANCA",
    "CODIGO_CIDADE_COBRANCA", "CAIXA_POSTAL_COBRANCA", "FONE_COBRANCA", "FAX_COBRANCA", "E_MAIL_COBRANCA", "CNPJ_COBRANCA",
    "PONTO_REFERENCIA", "LATITUDE", "LONGITUDE", "LATITUDE_COBRANCA", "LONGITUDE_COBRANCA", "HORARIO_ENTREGA",
    // "Preferências"
    "ID_TIPO_TABELA", "ID_TIPO_FATURAMENTO", "ID_ARQUIVO_FATURAMENTO", "LAYOUT_ETQ_CLIENTE_EXPEDICAO", "FORMA_ANALISE_CREDITO",
    "ID_LAYOUT_ARQUIVO_EXP_REC", "HORARIO_RECEBIMENTO", "INCLUIR_TAXA_ADICIONAL", "PERMITIR_DESCONTO_ESPECIAL",
    "REGIME_RICMS_DECRETO_49113", "INCLUIR_TELEMARKETING", "UTILIZA_PARAMETRO_EXPORTACAO", "ISENTA_PEPS", "CONSUMIDOR_FINAL",
    "ISENTO_SUBSTITUICAO_TRIBUTARIA", "EXIGE_INF_PEDIDO_COMPRA_XML", "PERMITE_EXPEDIR_PROD_VENCIDO",
    "CALCULA_ICMSST_ANTECIPADO", "MOTIVO_ICMSST_ANTECIPADO", "LIMINAR_EXCLUIR_ICMS_BASE_PIS", "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL",
    "IMPRIMIR_PESO_PADRAO_DANFE", "COBRAR_FRETE_VENDA", "CODIGO_MODALIDADE_FRETE", "UTILIZA_DIAS_FIXOS_VENCIMENTO",
    "TIPO_DIAS_PERMITIDOS", "DIAS_VENCIMENTO_PERMITIDOS", "DIAS_SEMANA_PERMITIDOS",
    // "Suframa", "ECF", "Observações"
    "BENEFICIO_PIS_COFINS", "ALIQUOTA_PIS", "ALIQUOTA_COFINS", "OBS_PIS_COFINS_BENEFICIO", "DESCONTO_VENDA_ECF",
    "EXPORTAR_MODULO_PDV", "OBSERVACAO",
    // "Informações Comerciais"
    "SEQUENCIAL_TIPO_CLIENTE", "ID_CLIENTE_TAMANHO", "ID_TIPO_ATENDIMENTO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS",
    "BANDEJADO", "ID_PUBLICO_VENDAS", "ID_CANAL_VENDAS", "ID_CLIENTE_NIVEIS", "UTILIZA_TABELA_PRECO_PADRAO",
    // "Contabilidade"
    "CODIGO_CONTA_CONTABIL",
    // carried
    "SEQUENCIAL_MODELO_ROTULO", "TIPO_TROCA", "SEQUENCIAL_TABELA_PRECO", "QUEBRA_NOTA_ITENS", "QUEBRA_NOTA_LINHA",
    "TOTAL_ITENS_QUEBRA", "ESPECIE_PAGAMENTO", "QUANTIDADE_DIAS_BLOQUEIO", "BLOQUEIO_AUTOMATICO", "PERCENTUAL_MORA_DIARIA",
    "ORIGEM", "LIMITE_DATA_PRODUCAO"};
// These go into the insert but not into the update's SET, so changing one of them on a saved
// customer does not reach the table through this form.
const char* const kSoInsercao[] = {"CODIGO_CLIENTE", "ID_ENTIDADE", "COMPRA_SEG_HORARIO", "COMPRA_TER_HORARIO",
                                   "COMPRA_QUA_HORARIO", "COMPRA_QUI_HORARIO", "COMPRA_SEX_HORARIO", "COMPRA_SAB_HORARIO",
                                   "LIMITE_CREDITO_SOLICITADO", "STATUS_COMPRA"};

// The new row's zeros.
const char* const kZeros[] = {"INCLUIR_TAXA_ADICIONAL", "PERMITIR_DESCONTO_ESPECIAL", "REGIME_RICMS_DECRETO_49113",
                              "INCLUIR_TELEMARKETING", "BENEFICIO_PIS_COFINS", "OBS_PIS_COFINS_BENEFICIO", "ISENTA_PEPS",
                              "CONSUMIDOR_FINAL", "ISENTO_SUBSTITUICAO_TRIBUTARIA", "ORGAO_PUBLICO", "EXPORTAR_MODULO_PDV",
                              "BANDEJADO", "EXIGE_INF_PEDIDO_COMPRA_XML", "PERMITE_EXPEDIR_PROD_VENCIDO",
                              "COBRAR_FRETE_VENDA", "UTILIZA_DIAS_FIXOS_VENCIMENTO", "CALCULA_ICMSST_ANTECIPADO",
                              "LIMINAR_EXCLUIR_ICMS_BASE_PIS", "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL", "MOTIVO_ICMSST_ANTECIPADO",
                              "IMPRIMIR_PESO_PADRAO_DANFE"};

// Puts the column lists in front of the joined descriptions. The names get the prefix V. because
// the joined tables share many of them, DESCRICAO and the key columns for example, and a bare name
// would be ambiguous.
QString selecionaCliente() {
  QStringList cols;
  for (const char* c : kIdentidade)
    cols << QStringLiteral("V.") + QLatin1String(c);
  for (const char* c : kEditadas)
    cols << QStringLiteral("V.") + QLatin1String(c);
  for (const char* c : kSoInsercao)
    cols << QStringLiteral("V.") + QLatin1String(c);
  // Read but absent from the written lists: an edit of the row does not change the credit limit,
  // which goes through a credit request.
  cols << QStringLiteral("V.LIMITE_CREDITO") << QStringLiteral("V.ID_LIMITE_SOLICITACAO");
  // The lookups are left joins, so a customer without a region, a type or a price table still
  // opens. The adjusted limit takes the granted limit when it is above 0, else the requested
  // value: 5000 granted and 8000 requested shows 5000, while 0 granted and 8000 requested shows
  // 8000.
  return QStringLiteral(
             "SELECT /*PRG#4358*/ %1,\n"
             "       CC.CONTA, CC.DESCRICAO DESCRICAO_CONTA, TC.CODIGO CODIGO_TIPO_CADASTRO,\n"
             "       TC.DESCRICAO DESCRICAO_TIPO_CADASTRO, SC.CODIGO_SITUACAO, SC.DESCRICAO DESCRICAO_SITUACAO,\n"
             "       TCL.CODIGO_TIPO_CLIENTE, SE.CODIGO_SETOR_ENTREGA, TP.DESCRICAO DESCRICAO_TABELA_PRECO, TP.NUMERO_TABELA,\n"
             "       LS.VALOR_SOLICITADO, LS.SITUACAO,\n"
             "       CASE LS.SITUACAO WHEN 'A' THEN 'Aprovado' WHEN 'P' THEN 'Pendente' WHEN 'E' THEN 'Em Avaliação'\n"
             "                        WHEN 'C' THEN 'Recusada' END INFO_SITUACAO,\n"
             "       CASE WHEN NVL(V.LIMITE_CREDITO, 0) = 0 AND NVL(LS.VALOR_SOLICITADO, 0) = 0 THEN LS.VALOR_SOLICITADO\n"
             "            WHEN V.LIMITE_CREDITO > 0 THEN V.LIMITE_CREDITO\n"
             "            WHEN LS.VALOR_SOLICITADO > 0 THEN LS.VALOR_SOLICITADO\n"
             "            ELSE NVL(LS.VALOR_SOLICITADO, 0) END LIMITE_CREDITO_AJUSTADO,\n"
             "       JE.DESCRICAO DESCRICAO_JANELA_ENTREGA, RV.NOME DESCRICAO_REGIAO,\n"
             "       TAC.DESCRICAO DESC_FORMA_ANALISE_CREDITO,\n"
             "       TCL.DESCRICAO DESCRICAO_TIPO_CLIENTE, TCL.DETALHES DETALHE_TIPO_CLIENTE,\n"
             "       TCL.SEQUENCIAL_TABELA_PRECO TIPO_CLIENTE_SEQ_TABELA_PRECO, CTA.DESCRICAO DESCRICAO_CLIENTE_TAMANHO,\n"
             "       TAT.DESCRICAO DESCRICAO_TIPO_ATENDIMENTO, CME.DESCRICAO DESCRICAO_CLIENTE_METRAGEM,\n"
             "       CFU.DESCRICAO DESCRICAO_CLIENTE_FUNCIONARIO, CNI.DESCRICAO NIVEL, PVE.DESCRICAO DESCRICAO_PUBLICO_VENDAS,\n"
             "       CVE.DESCRICAO DESCRICAO_CANAL_VENDAS,\n"
             "       (SELECT CD.DESCRICAO || ' - ' || CD.UF || ' - ' || 'Km Rota ' || CR.KM_ROTA FROM ZORDA_FIN.CIDADE_REGIAO CR\n"
             "          JOIN ZORDA_FIN.CIDADE CD ON CD.ID_CIDADE = CR.ID_CIDADE\n"
             "         WHERE CR.ID_CIDADE_REGIAO = V.ID_CIDADE_REGIAO) DESCRICAO_CIDADE_REGIAO,\n"
             "       LEX.DESCRICAO LAYOUT_ETQ_CLIENTE_DESCRICAO, LAR.DESCRICAO DESCRICAO_LAYOUT,\n"
             "       SE.DESCRICAO DESCRICAO_SETOR_ENTREGA, TTB.DESCRICAO DESCRICAO_TIPO_TABELA,\n"
             "       TFA.DESCRICAO DESCRICAO_TIPO_FATURAMENTO, AFA.DESCRICAO DESCRICAO_ARQUIVO_FATURAMENTO\n"
             "  FROM ZORDA_FIN.V_CLIENTE V\n"
             "  JOIN ZORDA_FIN.CLIENTE C ON C.ID_ENTIDADE = V.ID_ENTIDADE\n"
             "  LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = V.CODIGO_CONTA_CONTABIL\n"
             "  LEFT JOIN ZORDA_FIN.TIPO_CADASTRO TC ON TC.ID_TIPO_CADASTRO = V.ID_TIPO_CADASTRO\n"
             "  LEFT JOIN ZORDA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = V.SEQUENCIAL_SITUACAO_CLIENTE\n"
             "  LEFT JOIN ZORDA_FIN.TIPO_CLIENTE TCL ON TCL.SEQUENCIAL_TIPO_CLIENTE = V.SEQUENCIAL_TIPO_CLIENTE\n"
             "  LEFT JOIN ZORDA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = V.ID_SETOR_ENTREGA\n"
             "  LEFT JOIN ZORDA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = V.SEQUENCIAL_TABELA_PRECO\n"
             "  LEFT JOIN ZORDA_FIN.LIMITE_SOLICITACAO LS ON LS.ID_LIMITE_SOLICITACAO = C.ID_LIMITE_SOLICITACAO\n"
             "  LEFT JOIN ZORDA_VEN.JANELA_ENTREGA JE ON JE.ID_JANELA_ENTREGA = C.ID_JANELA_ENTREGA\n"
             "  LEFT JOIN ZORDA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = V.SEQUENCIAL_REGIAO_VENDA\n"
             "  LEFT JOIN ZORDA_FIN.TIPO_ANALISE_CREDITO TAC ON TAC.ID_TIPO_ANALISE_CREDITO = V.FORMA_ANALISE_CREDITO\n"
             "  LEFT JOIN ZORDA_FIN.CLIENTE_TAMANHO CTA ON CTA.ID_CLIENTE_TAMANHO = V.ID_CLIENTE_TAMANHO\n"
             "  LEFT JOIN ZORDA_VEN.TIPO_ATENDIMENTO TAT ON TAT.ID_TIPO_ATENDIMENTO = V.ID_TIPO_ATENDIMENTO\n"
             "  LEFT JOIN ZORDA_FIN.CLIENTE_METRAGEM CME ON CME.ID_CLIENTE_METRAGEM = V.ID_CLIENTE_METRAGEM\n"
             "  LEFT JOIN ZORDA_FIN.CLIENTE_FUNCIONARIOS CFU ON CFU.ID_CLIENTE_FUNCIONARIOS = V.ID_CLIENTE_FUNCIONARIOS\n"
             "  LEFT JOIN ZORDA_FIN.CLIENTE_NIVEIS CNI ON CNI.ID_CLIENTE_NIVEIS = V.ID_CLIENTE_NIVEIS\n"
             "  LEFT JOIN ZORDA_VEN.PUBLICO_VENDAS PVE ON PVE.ID_PUBLICO_VENDAS = V.ID_PUBLICO_VENDAS\n"
             "  LEFT JOIN ZORDA_VEN.CANAL_VENDAS CVE ON CVE.ID_CANAL_VENDAS = V.ID_CANAL_VENDAS\n"
             "  LEFT JOIN ZORDA_VEN.LAYOUT_EXP LEX ON LEX.ID_LAYOUT_EXP = V.LAYOUT_ETQ_CLIENTE_EXPEDICAO\n"
             "  LEFT JOIN ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC LAR ON LAR.ID_LAYOUT_ARQUIVO_EXP_REC = V.ID_LAYOUT_ARQUIVO_EXP_REC\n"
             "  LEFT JOIN ZORDA_VEN.TIPO_TABELA TTB ON TTB.ID_TIPO_TABELA = V.ID_TIPO_TABELA\n"
             "  LEFT JOIN ZORDA_VEN.TIPO_FATURAMENTO TFA ON TFA.ID_TIPO_FATURAMENTO = V.ID_TIPO_FATURAMENTO\n"
             "  LEFT JOIN ZORDA_VEN.ARQUIVO_FATURAMENTO AFA ON AFA.ID_ARQUIVO_FATURAMENTO = V.ID_ARQUIVO_FATURAMENTO\n"
             " WHERE V.ID_ENTIDADE = :ID_ENTIDADE\n"
             " ORDER BY V.RAZAO_SOCIAL")
      .arg(cols.join(QStringLiteral(", ")));
}

// One value of a statement with bound parameters (Null without a row).
QVariant valor(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  // Each call makes its own query on the shared connection, so a lookup can run in the middle of a
  // post without disturbing the form's open lists. A null column and a missing row give the same
  // null.
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

// The window colour of an editable field, the grey of a locked one.
const QColor kBranco(Qt::white);
const QColor kCinza(0xF0, 0xF0, 0xF0);
// Changes the background colour alone. Callers set the enabled or read-only state themselves, so
// the two have to be kept in step at each place.
void pinta(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
}

bool vazio(const zorda::data::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }
// Code fields use 0 as well as blank for "nothing chosen", so both skip a lookup; text that is not
// a number may count as 0 too.
bool vazioOuZero(const zorda::data::Field& f) { return vazio(f) || f.asFloat() == 0; }
QString config(const char* coluna) { return RetornaConfig(QLatin1String(coluna)).toString(); }

// Its initialiser runs when the library is loaded and registers how the customer role's form is
// made; the constructor names the constant so that it counts as used. The factory also stores the
// new form in F_Entidade2_Cliente before returning it.
const bool registrado = [] {
  RegistraFormularioPapel(PapelEntidade::Cliente, [](TComponent* owner) -> TForm* {
    auto* f = zorda::ui::create<TF_Entidade2_Cliente>(owner);
    F_Entidade2_Cliente = f;
    return f;
  });
  return true;
}();

// As "&Detalhe" opens it: the master editor on the entity (not shown), then the form; the master
// reloads and commits afterwards.
const ScreenRegistration registro({QStringLiteral("TF_Entidade2_Cliente"),
                                   {QStringLiteral("ID_ENTIDADE")},
                                   {QStringLiteral("8501")},
                                   [](const QStringList& k) { AbrePapelPeloDetalhe(PapelEntidade::Cliente, k[0]); }});

}  // namespace

// The order matters: first the query and its statements, then the controls, then the lookups and
// handlers that point at those controls, and last the cria methods, which run once the tabs and
// queries exist.
TF_Entidade2_Cliente::TF_Entidade2_Cliente(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Cliente")),
      Contrato(*this, qryCliente, dsCliente, PapelEntidade::Cliente) {
  (void)registrado;
  setCaption(QStringLiteral("Entidade Cliente"));
  resize(900, 600);
  qryCliente.setConnection(&DataModule_Library->Database1);
  qryCliente.sql().setText(selecionaCliente());
  // Posted changes stay in the cache until applyUpdates. The select joins many tables and cannot
  // be written back by itself, so upd_Cliente supplies the statements.
  qryCliente.setCachedUpdates(true);
  qryCliente.setUpdateObject(&upd_Cliente);
  {
    QStringList cols, vals, sets;
    for (const char* c : kSoInsercao) {
      cols << QLatin1String(c);
      vals << u':' + QLatin1String(c);
    }
    // Adds one column to the insert and the update. INSCRICAO_ESTADUAL becomes
    // NVL(:INSCRICAO_ESTADUAL, '0') in the insert, so a new row without one stores '0', while the
    // update passes the bare parameter. IMPRIMIR_PESO_PADRAO_DANFE has its NVL to 0 in both. Other
    // columns go through unchanged.
    const auto escrita = [&](const char* c) {
      const QString n = QLatin1String(c);
      cols << n;
      const QString p = u':' + n;
      const QString v = n == u"INSCRICAO_ESTADUAL"           ? QStringLiteral("NVL(%1, '0')").arg(p)
                        : n == u"IMPRIMIR_PESO_PADRAO_DANFE" ? QStringLiteral("NVL(%1, 0)").arg(p)
                                                              : p;
      vals << v;
      sets << n + QStringLiteral(" = ") + (n == u"INSCRICAO_ESTADUAL" ? p : v);
    };
    for (const char* c : kIdentidade)
      escrita(c);
    for (const char* c : kEditadas)
      escrita(c);
    // cols and vals are filled side by side, so the nth name belongs to the nth value; a push to
    // one list without the other would shift the rest.
    upd_Cliente.insertSql().setText(QStringLiteral("INSERT /*PRG#4358*/ INTO ZORDA_FIN.CLIENTE (%1) VALUES (%2)")
                                        .arg(cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
    // The row is found by the ID_ENTIDADE it was read with, through the OLD_ parameter, so the key
    // itself is not rewritten.
    upd_Cliente.modifySql().setText(QStringLiteral("UPDATE /*PRG#4358*/ ZORDA_FIN.CLIENTE SET %1 WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE")
                                        .arg(sets.join(QStringLiteral(", "))));
    upd_Cliente.deleteSql().setText(
        QStringLiteral("DELETE /*PRG#4358*/ FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));
  }
  // The four handlers are the form's hold on the row: masks after opening, defaults after an
  // insert, checks before the post, and readable messages when the database refuses.
  qryCliente.afterOpen = [this](DataSet&) { depoisDeAbrir(); };
  qryCliente.afterInsert = [this](DataSet& ds) { depoisDeInserir(ds); };
  qryCliente.beforePost = [this](DataSet& ds) { antesDeGravar(ds); };
  qryCliente.onUpdateError = [this](DataSet&, const zorda::data::DataError& e, zorda::data::UpdateKind,
                                    zorda::data::UpdateAction& acao) { erroDeGravacao(e, acao); };

  // ---- the screen
  auto* raiz = new QVBoxLayout(ClientArea);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  raiz->addWidget(PageControl1, 1);
  const auto aba = [&](const char* nome, const char* titulo) {
    return new TTabSheet(this, PageControl1, QLatin1String(nome), t(titulo));
  };
  tsDadosPessoais = aba("tsDadosPessoais", "Dados pessoais");
  tsEnderecoCobranca = aba("tsEnderecoCobranca", "Endereços");
  TbSCredito = aba("TbSCredito", "Crédito");
  tsPreferencias = aba("tsPreferencias", "Preferências");
  // The inner page control is made at once although the rest of its tab is built later, because
  // the sub-tabs below need it as their parent.
  PgCtrl_Preferencias = new TPageControl(this, tsPreferencias, QStringLiteral("PgCtrl_Preferencias"));
  const auto subAba = [&](const char* nome, const char* titulo) {
    return new TTabSheet(this, PgCtrl_Preferencias, QLatin1String(nome), t(titulo));
  };
  TsEspecieCobranca = subAba("TsEspecieCobranca", "Espécie Cobrança");
  TsInstrucaoCobranca = subAba("TsInstrucaoCobranca", "Instrução Cobrança");
  Linhas = subAba("Linhas", "Preferências por Linha de Produto");
  tbDiasFixos = subAba("tbDiasFixos", "Dias Fixos de Vencimento");
  TabSheet2 = subAba("TabSheet2", "Modelo Etiqueta");
  TabSheet3 = subAba("TabSheet3", "Categoria Pedido");
  TabSheet4 = subAba("TabSheet4", "Tabela Preço");
  TabSheet5 = subAba("TabSheet5", "Frete");
  TabSheet6 = subAba("TabSheet6", "CNAE");
  tabCND = aba("tabCND", "CND");
  tabSuframa = aba("tabSuframa", "Suframa");
  TabInfoComerciais = aba("TabInfoComerciais", "Informações Comerciais");
  TbsContabilidade = aba("TbsContabilidade", "Contabilidade");
  tsRede = aba("tsRede", "Rede");
  tsFamiliaGrupo = aba("tsFamiliaGrupo", "Família/Grupo");
  TbsCliente_Repres = aba("TbsCliente_Repres", "Agentes de Vendas");
  TsHitorico_Bloqueio = aba("TsHitorico_Bloqueio", "Bloqueios");
  TabSheet1 = aba("TabSheet1", "Ocorrências");
  TsDependentes = aba("TsDependentes", "Dependentes");
  TsInformacoes = aba("TsInformacoes", "Informações");
  TabPropriedade = aba("TabPropriedade", "Propriedades Rurais");
  TabContatoCliente = aba("TabContatoCliente", "Contatos");
  TabSecoes = aba("TabSecoes", "Seções");
  tabECF = aba("tabECF", "ECF");
  tabObservacoes = aba("tabObservacoes", "Observações");
  // The family and group sheet is built like the others but stays hidden here; its query is still
  // opened by FormCreate.
  tsFamiliaGrupo->setTabVisible(false);

  // Binds an edit to the customer row. A description takes no focus, so Tab passes over it, and it
  // cannot be typed into, since it comes from a lookup.
  const auto edit = [&](QWidget* pai, const char* nome, const char* campo, bool leitura = false) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(&dsCliente);
    e->setDataField(QLatin1String(campo));
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  const auto marca = [&](QWidget* pai, const char* nome, const char* campo, const char* texto) {
    auto* c = new TDBCheckBox(this, pai, QLatin1String(nome), t(texto));
    // The values first: a box made on a row already read shows it at once.
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    c->setDataSource(&dsCliente);
    c->setDataField(QLatin1String(campo));
    return c;
  };
  const auto botao = [&](QWidget* pai, const char* nome) {
    return new TSpeedButton(this, pai, QLatin1String(nome), QStringLiteral("..."));
  };
  // Puts label, field and optional button in columns 0 to 2 and returns the label, for the callers
  // that rename or hide it later. Column 3 is left for a description.
  const auto linha = [&](QGridLayout* g, int l, QWidget* pai, const char* rotulo, QWidget* w, QWidget* w2 = nullptr) {
    auto* r = new TLabel(this, pai, QString(), t(rotulo));
    g->addWidget(r, l, 0);
    g->addWidget(w, l, 1);
    if (w2)
      g->addWidget(w2, l, 2);
    return r;
  };
  {
    auto* g = new QGridLayout(tsDadosPessoais);
    int l = 0;
    edtCgc = edit(tsDadosPessoais, "edtCgc", "CGC", true);
    Label5 = linha(g, l++, tsDadosPessoais, "CNPJ", edtCgc);
    edtCgcMatriz = edit(tsDadosPessoais, "edtCgcMatriz", "CGC_MATRIZ");
    linha(g, l++, tsDadosPessoais, "CNPJ Matriz", edtCgcMatriz);
    edtRegiao = edit(tsDadosPessoais, "edtRegiao", "SEQUENCIAL_REGIAO_VENDA");
    sbPesquisaRegiao = botao(tsDadosPessoais, "sbPesquisaRegiao");
    txtRegiao = edit(tsDadosPessoais, "txtRegiao", "DESCRICAO_REGIAO", true);
    // The row number is not advanced here, since the description still has to go on the same line;
    // the next statement uses l and then moves on.
    linha(g, l, tsDadosPessoais, "Região de Venda", edtRegiao, sbPesquisaRegiao);
    g->addWidget(txtRegiao, l++, 3);
    edtSituacao = edit(tsDadosPessoais, "edtSituacao", "CODIGO_SITUACAO");
    sbPesquisaSituacao = botao(tsDadosPessoais, "sbPesquisaSituacao");
    txtSituacao = edit(tsDadosPessoais, "txtSituacao", "DESCRICAO_SITUACAO", true);
    lblSituacao = linha(g, l, tsDadosPessoais, "Situação", edtSituacao, sbPesquisaSituacao);
    g->addWidget(txtSituacao, l++, 3);
    edtSetorEntrega = edit(tsDadosPessoais, "edtSetorEntrega", "CODIGO_SETOR_ENTREGA");
    linha(g, l++, tsDadosPessoais, "Setor Entrega", edtSetorEntrega);
    edtJanelaEntrega = edit(tsDadosPessoais, "edtJanelaEntrega", "ID_JANELA_ENTREGA");
    linha(g, l++, tsDadosPessoais, "Janela de Entrega", edtJanelaEntrega);
    edtContato = edit(tsDadosPessoais, "edtContato", "CONTATO");
    linha(g, l++, tsDadosPessoais, "Contato", edtContato);
    edtTipoCadastro = edit(tsDadosPessoais, "edtTipoCadastro", "CODIGO_TIPO_CADASTRO");
    txtTipoCadastro = edit(tsDadosPessoais, "txtTipoCadastro", "DESCRICAO_TIPO_CADASTRO", true);
    linha(g, l++, tsDadosPessoais, "Tipo Cadastro", edtTipoCadastro, txtTipoCadastro);
    edtInscricaoMunicipal = edit(tsDadosPessoais, "edtInscricaoMunicipal", "INSCRICAO_MUNICIPAL");
    lblInscricaoMunicipal = linha(g, l++, tsDadosPessoais, "Inscrição Municipal", edtInscricaoMunicipal);
    edtSuframa = edit(tsDadosPessoais, "edtSuframa", "SUFRAMA");
    linha(g, l++, tsDadosPessoais, "Suframa", edtSuframa);
    panLimiteCredito = new TPanel(this, tsDadosPessoais, QStringLiteral("panLimiteCredito"));
    {
      auto* p = new QGridLayout(panLimiteCredito);
      DBE_LimiteCliente = edit(panLimiteCredito, "DBE_LimiteCliente", "LIMITE_CREDITO_AJUSTADO");
      DBT_Situacao = new TDBText(this, panLimiteCredito, QStringLiteral("DBT_Situacao"));
      DBT_Situacao->setDataSource(&dsCliente);
      DBT_Situacao->setDataField(QStringLiteral("INFO_SITUACAO"));
      B_SolicitarCredito = new TButton(this, panLimiteCredito, QStringLiteral("B_SolicitarCredito"), t("Solicitar Crédito"));
      p->addWidget(new TLabel(this, panLimiteCredito, QString(), t("Limite de Crédito")), 0, 0);
      p->addWidget(DBE_LimiteCliente, 0, 1);
      p->addWidget(DBT_Situacao, 0, 2);
      p->addWidget(B_SolicitarCredito, 0, 3);
    }
    // Starts hidden; painelCredito shows it once the company's credit control and the user's
    // rights have been read.
    panLimiteCredito->setVisible(false);
    g->addWidget(panLimiteCredito, l++, 0, 1, 4);
    g->setRowStretch(l, 1);
    // Placed by hand below the credit panel, as the panel shows or not.
    PNL_LimiteCredHidden = new TPanel(this, tsDadosPessoais, QStringLiteral("PNL_LimiteCredHidden"));
    PNL_LimiteCredHidden->setGeometry(8, 242, 10, 1);
  }
  // The block can run after the constructor has returned, when the sheet is first needed, so it
  // takes the helper lambdas and pointers by copy; a reference to a constructor local would be
  // dangling by then. Until it runs, the edits it creates do not exist.
  tsEnderecoCobranca->addContents([=, this] {
    auto* g = new QGridLayout(tsEnderecoCobranca);
    int l = 0;
    edtCepCobranca = edit(tsEnderecoCobranca, "edtCepCobranca", "CEP_COBRANCA");
    btnPesquisaCEPCobranca = botao(tsEnderecoCobranca, "btnPesquisaCEPCobranca");
    sbPesquisaCEP = botao(tsEnderecoCobranca, "sbPesquisaCEP");
    sbPesquisaCEP->setVisible(false);  // the older search, still reached from code
    linha(g, l, tsEnderecoCobranca, "CEP Cobrança", edtCepCobranca, btnPesquisaCEPCobranca);
    g->addWidget(sbPesquisaCEP, l++, 3);
    edtEnderecoCobranca = edit(tsEnderecoCobranca, "edtEnderecoCobranca", "ENDERECO_COBRANCA");
    linha(g, l++, tsEnderecoCobranca, "Endereço", edtEnderecoCobranca);
    edtNumeroCobranca = edit(tsEnderecoCobranca, "edtNumeroCobranca", "NUMERO_COBRANCA");
    linha(g, l++, tsEnderecoCobranca, "Número", edtNumeroCobranca);
    edtBairroCobranca = edit(tsEnderecoCobranca, "edtBairroCobranca", "BAIRRO_COBRANCA");
    linha(g, l++, tsEnderecoCobranca, "Bairro", edtBairroCobranca);
    edtCidadeCobranca = edit(tsEnderecoCobranca, "edtCidadeCobranca", "CIDADE_COBRANCA", true);
    linha(g, l++, tsEnderecoCobranca, "Cidade", edtCidadeCobranca);
    edtUfCobranca = edit(tsEnderecoCobranca, "edtUfCobranca", "UF_COBRANCA", true);
    linha(g, l++, tsEnderecoCobranca, "UF", edtUfCobranca);
    g->setRowStretch(l, 1);
  });
  tsPreferencias->addContents([=, this] {
    auto* g = new QGridLayout(tsPreferencias);
    int l = 0;
    cxDBCB_HorarioRecebimento = new TDBComboBox(this, tsPreferencias, QStringLiteral("cxDBCB_HorarioRecebimento"));
    cxDBCB_HorarioRecebimento->setDataSource(&dsCliente);
    cxDBCB_HorarioRecebimento->setDataField(QStringLiteral("HORARIO_RECEBIMENTO"));
    linha(g, l++, tsPreferencias, "Horário Recebimento", cxDBCB_HorarioRecebimento);
    cbEnviarArquivoExpedicao = marca(tsPreferencias, "cbEnviarArquivoExpedicao", "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL",
                                     "Enviar Arquivo Da Expedição por e-mail no Faturamento");
    g->addWidget(cbEnviarArquivoExpedicao, l++, 0, 1, 3);
    edtLayoutExpedicao = edit(tsPreferencias, "edtLayoutExpedicao", "ID_LAYOUT_ARQUIVO_EXP_REC");
    linha(g, l++, tsPreferencias, "Layout Arquivo Expedição", edtLayoutExpedicao);
    edtFormaAnaliseCredito = edit(tsPreferencias, "edtFormaAnaliseCredito", "FORMA_ANALISE_CREDITO");
    sbFormaAnaliseCredito = botao(tsPreferencias, "sbFormaAnaliseCredito");
    txtFormaAnaliseCredito = edit(tsPreferencias, "txtFormaAnaliseCredito", "DESC_FORMA_ANALISE_CREDITO", true);
    linha(g, l, tsPreferencias, "Forma de Análise Crédito", edtFormaAnaliseCredito, sbFormaAnaliseCredito);
    g->addWidget(txtFormaAnaliseCredito, l++, 3);
    cbTelemarketing = marca(tsPreferencias, "cbTelemarketing", "INCLUIR_TELEMARKETING", "Incluir no Telemarketing");
    g->addWidget(cbTelemarketing, l++, 0, 1, 3);
    cbConsumidorFinal = marca(tsPreferencias, "cbConsumidorFinal", "CONSUMIDOR_FINAL", "Consumidor Final");
    g->addWidget(cbConsumidorFinal, l++, 0, 1, 3);
    cbCalculaICMSSTAntecipado = marca(tsPreferencias, "cbCalculaICMSSTAntecipado", "CALCULA_ICMSST_ANTECIPADO",
                                      "Não calcula Antecipação do ICMS ST");
    g->addWidget(cbCalculaICMSSTAntecipado, l++, 0, 1, 3);
    RdG_MotivoAntecipacaoICMSST = new TDBRadioGroup(this, tsPreferencias, QStringLiteral("RdG_MotivoAntecipacaoICMSST"));
    RdG_MotivoAntecipacaoICMSST->setItems({QStringLiteral("Possui Liminar"), QStringLiteral("Envia Guia Paga")});
    // The stored values follow the order of the items: 0 is "Possui Liminar" and 1 is "Envia Guia
    // Paga". They are set before the data source, so that a row already read shows its choice at
    // once.
    RdG_MotivoAntecipacaoICMSST->Values = {QStringLiteral("0"), QStringLiteral("1")};
    RdG_MotivoAntecipacaoICMSST->setDataSource(&dsCliente);
    RdG_MotivoAntecipacaoICMSST->setDataField(QStringLiteral("MOTIVO_ICMSST_ANTECIPADO"));
    g->addWidget(RdG_MotivoAntecipacaoICMSST, l++, 0, 1, 3);
    // The page control with the sub-tabs was created earlier and is placed here, below the fields,
    // in the row that takes the spare height.
    g->addWidget(PgCtrl_Preferencias, l, 0, 1, 4);
    g->setRowStretch(l, 1);
  });
  tbDiasFixos->addContents([=, this] {
    auto* g = new QGridLayout(tbDiasFixos);
    cbDiasFixos = marca(tbDiasFixos, "cbDiasFixos", "UTILIZA_DIAS_FIXOS_VENCIMENTO", "Utiliza Dias Fixos de Vencimento");
    g->addWidget(cbDiasFixos, 0, 0, 1, 3);
    edtDiasVencimento = edit(tbDiasFixos, "edtDiasVencimento", "DIAS_VENCIMENTO_PERMITIDOS");
    linha(g, 1, tbDiasFixos, "Dias do Mês Permitidos", edtDiasVencimento);
    edtDiasSemana = edit(tbDiasFixos, "edtDiasSemana", "DIAS_SEMANA_PERMITIDOS");
    linha(g, 2, tbDiasFixos, "Dias Semana Permitidos", edtDiasSemana);
    g->setRowStretch(3, 1);
  });
  TabSheet5->addContents([=, this] {
    auto* g = new QGridLayout(TabSheet5);
    cbCobrarFrete = marca(TabSheet5, "cbCobrarFrete", "COBRAR_FRETE_VENDA", "Cobrar Frete na Venda");
    g->addWidget(cbCobrarFrete, 0, 0, 1, 3);
    edtModalidadeFrete = edit(TabSheet5, "edtModalidadeFrete", "CODIGO_MODALIDADE_FRETE");
    linha(g, 1, TabSheet5, "Modalidade Frete", edtModalidadeFrete);
    g->setRowStretch(2, 1);
  });
  TabSheet4->addContents([=, this] {
    auto* g = new QVBoxLayout(TabSheet4);
    dbgTabelaPreco = new TDBGrid(this, TabSheet4, QStringLiteral("dbgTabelaPreco"));
    dbgTabelaPreco->setColumns({readOnlyColumn("NUMERO_TABELA", "Tabela", 80), readOnlyColumn("DESCRICAO", "Descrição", 300),
                                readOnlyColumn("PADRAO", "Padrão", 60)});
    dbgTabelaPreco->setDataSource(&DS_TabelaPreco);
    g->addWidget(dbgTabelaPreco);
  });
  TbsCliente_Repres->addContents([=, this] {
    auto* g = new QVBoxLayout(TbsCliente_Repres);
    DBGrid1 = new TDBGrid(this, TbsCliente_Repres, QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({readOnlyColumn("CODIGO_REPRESENTANTE", "Agente", 80), readOnlyColumn("FANTASIA", "Nome", 300)});
    DBGrid1->setDataSource(&DS_ClienteRepresentante);
    DBGrid1->ReadOnly = true;
    g->addWidget(DBGrid1);
  });
  tsFamiliaGrupo->addContents([=, this] {
    auto* g = new QVBoxLayout(tsFamiliaGrupo);
    dbgGrupoCliente = new TDBGrid(this, tsFamiliaGrupo, QStringLiteral("dbgGrupoCliente"));
    dbgGrupoCliente->setColumns({readOnlyColumn("CODIGO_FAMILIA", "Família", 80), readOnlyColumn("DESCRICAO_FAMILIA", "Descrição", 200),
                                 readOnlyColumn("CODIGO_GRUPO", "Grupo", 80), readOnlyColumn("DESCRICAO_GRUPO", "Descrição", 200)});
    dbgGrupoCliente->setDataSource(&dsGrupoCliente);
    dbgGrupoCliente->ReadOnly = true;
    g->addWidget(dbgGrupoCliente);
  });
  TbsContabilidade->addContents([=, this] {
    auto* g = new QGridLayout(TbsContabilidade);
    edtConta = edit(TbsContabilidade, "edtConta", "CONTA");
    b_conta_contabil = botao(TbsContabilidade, "b_conta_contabil");
    txtConta = edit(TbsContabilidade, "txtConta", "DESCRICAO_CONTA", true);
    linha(g, 0, TbsContabilidade, "Conta Contábil", edtConta, b_conta_contabil);
    g->addWidget(txtConta, 0, 3);
    Pnl_ContaAnaliticaAutomatica = new TGroupBox(this, TbsContabilidade, QStringLiteral("Pnl_ContaAnaliticaAutomatica"),
                                                 t("Criar Conta Analítica Automaticamente"));
    auto* p = new QGridLayout(Pnl_ContaAnaliticaAutomatica);
    Edt_ContaSintetica = new TEdit(this, Pnl_ContaAnaliticaAutomatica, QStringLiteral("Edt_ContaSintetica"));
    SpB_ContaSintetica = botao(Pnl_ContaAnaliticaAutomatica, "SpB_ContaSintetica");
    Lbl_ContaAnalitica = new TLabel(this, Pnl_ContaAnaliticaAutomatica, QStringLiteral("Lbl_ContaAnalitica"), QString());
    SpB_ConfirmaContaAnalitica =
        new TSpeedButton(this, Pnl_ContaAnaliticaAutomatica, QStringLiteral("SpB_ConfirmaContaAnalitica"), QStringLiteral("Confirma"));
    SpB_ConfirmaContaAnalitica->setToolTip(t("Criar Conta Analítica de Cliente automaticamente."));
    p->addWidget(new TLabel(this, Pnl_ContaAnaliticaAutomatica, QString(), t("Conta Sintética")), 0, 0);
    p->addWidget(Edt_ContaSintetica, 0, 1);
    p->addWidget(SpB_ContaSintetica, 0, 2);
    p->addWidget(Lbl_ContaAnalitica, 0, 3);
    p->addWidget(SpB_ConfirmaContaAnalitica, 0, 4);
    Pnl_ContaAnaliticaAutomatica->setVisible(false);
    // The helper works on these controls directly, so it is of use only after this block has run.
    // That is why the account methods below call buildContents before they call the helper.
    ContaAnalitica.Painel = Pnl_ContaAnaliticaAutomatica;
    ContaAnalitica.Edt_ContaSintetica = Edt_ContaSintetica;
    ContaAnalitica.Lbl_ContaAnalitica = Lbl_ContaAnalitica;
    ContaAnalitica.SpB_ContaSintetica = SpB_ContaSintetica;
    ContaAnalitica.SpB_ConfirmaContaAnalitica = SpB_ConfirmaContaAnalitica;
    g->addWidget(Pnl_ContaAnaliticaAutomatica, 1, 0, 1, 4);
    g->setRowStretch(2, 1);
  });
  tabECF->addContents([=, this] {
    auto* g = new QGridLayout(tabECF);
    cbExportarParaModuloPDV = marca(tabECF, "cbExportarParaModuloPDV", "EXPORTAR_MODULO_PDV", "Exportar para Módulo PDV");
    g->addWidget(cbExportarParaModuloPDV, 0, 0, 1, 3);
    edtDescontoVendaECF = edit(tabECF, "edtDescontoVendaECF", "DESCONTO_VENDA_ECF");
    linha(g, 1, tabECF, "Desconto Venda ECF", edtDescontoVendaECF);
    g->setRowStretch(2, 1);
  });
  tsRede->addContents([=, this] {
    auto* g = new QVBoxLayout(tsRede);
    dbgRede = new TDBGrid(this, tsRede, QStringLiteral("dbgRede"));
    dbgRede->setColumns({readOnlyColumn("CGC_MATRIZ", "CNPJ", 140), readOnlyColumn("NOME", "Nome", 300)});
    dbgRede->setDataSource(&dsMatriz);
    dbgRede->ReadOnly = true;
    g->addWidget(dbgRede);
    dbgFilial = new TDBGrid(this, tsRede, QStringLiteral("dbgFilial"));
    dbgFilial->setColumns({readOnlyColumn("CPF_CNPJ", "CNPJ", 140), readOnlyColumn("NOME", "Nome", 300),
                           readOnlyColumn("FANTASIA", "Fantasia", 200)});
    dbgFilial->setDataSource(&dsFilial);
    dbgFilial->ReadOnly = true;
    g->addWidget(dbgFilial, 1);
  });
  TsHitorico_Bloqueio->addContents([=, this] {
    auto* g = new QVBoxLayout(TsHitorico_Bloqueio);
    dbgBloqueio = new TDBGrid(this, TsHitorico_Bloqueio, QStringLiteral("dbgBloqueio"));
    dbgBloqueio->setColumns({readOnlyColumn("DATA", "Data", 120), readOnlyColumn("MOTIVO", "Motivo", 300),
                             readOnlyColumn("SITUACAO", "Situação", 100), readOnlyColumn("USUARIO", "Usuário", 100)});
    dbgBloqueio->setDataSource(&DS_Bloqueio);
    dbgBloqueio->ReadOnly = true;
    g->addWidget(dbgBloqueio);
  });
  tabObservacoes->addContents([=, this] {
    auto* g = new QVBoxLayout(tabObservacoes);
    mmObservacao = new TDBMemo(this, tabObservacoes, QStringLiteral("mmObservacao"));
    mmObservacao->setDataSource(&dsCliente);
    mmObservacao->setDataField(QStringLiteral("OBSERVACAO"));
    g->addWidget(mmObservacao);
  });
  FirstTabField = edtCgcMatriz;
  // The block history, like the queries after it, gets its SQL here and its customer later, when
  // the form is shown or the tab is opened.
  Q_Bloqueio.setConnection(&DataModule_Library->Database1);
  Q_Bloqueio.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ H.DATA, H.MOTIVO, CASE WHEN H.TIPO = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END SITUACAO, H.USUARIO"
      " FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY H.DATA"));
  qryMatriz.setConnection(&DataModule_Library->Database1);
  // Finds the head office itself: the row whose own CNPJ equals the head-office CNPJ. A customer
  // pointing to a head office that is not registered as a customer gives no row.
  qryMatriz.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ C.CGC_MATRIZ, E.NOME FROM ZORDA_FIN.CLIENTE C JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"
      " WHERE C.CGC_MATRIZ = :matriz AND C.CGC = C.CGC_MATRIZ"));
  // The mask belongs to the field object, so it is set after each opening.
  qryMatriz.afterOpen = [this](DataSet&) { qryMatriz.fieldByName(QStringLiteral("CGC_MATRIZ")).setEditMask(MASK_CNPJ); };
  qryFilial.setConnection(&DataModule_Library->Database1);
  // Lists the customers that name this head office and leaves out the head office, whose own CNPJ
  // equals CGC_MATRIZ.
  qryFilial.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ E.CPF_CNPJ, E.NOME, E.FANTASIA FROM ZORDA_FIN.CLIENTE C"
      " JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"
      " WHERE C.CGC_MATRIZ = :CGC_MATRIZ AND E.CPF_CNPJ <> C.CGC_MATRIZ ORDER BY E.NOME"));
  {
    // A handler may already hang on the data source, so it is kept and called first; replacing it
    // would silently cut off whatever it does.
    auto anterior = dsCliente.onDataChange;
    dsCliente.onDataChange = [this, anterior](zorda::data::DataSource& ds, zorda::data::Field* f) {
      if (anterior)
        anterior(ds, f);
      releRede();
    };
  }
  Q_ValidaPanel.setConnection(&DataModule_Library->Database1);
  // One row per company and database user. The join is an inner one, so a user without a
  // permission entry for the company gets no row, whatever the company's own setting.
  Q_ValidaPanel.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ NVL(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO,"
      " NVL(PAC.SOLICITAR_CREDITO, 0) SOLICITAR_CREDITO"
      " FROM ZORDA_VEN.PARAMETROS P JOIN ZORDA_VEN.PERMISSAO_ANALISE_CREDITO PAC"
      " ON PAC.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND PAC.USUARIO = USER"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  Q_TabelaPreco.setConnection(&DataModule_Library->Database1);
  Q_TabelaPreco.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ C.*, T.NUMERO_TABELA, T.DESCRICAO FROM ZORDA_FIN.CLIENTE_TABELA_PRECO C"
      " JOIN ZORDA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO"
      " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY T.NUMERO_TABELA"));
  Q_ModalidadeFrete.setConnection(&DataModule_Library->Database1);
  Q_ModalidadeFrete.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ CODIGO_MODALIDADE_FRETE, CODIGO_MODALIDADE_FRETE || ' - ' || SUBSTR(DESCRICAO, 1, 100) DESCRICAO"
      " FROM ZORDA_FIS.MODALIDADE_FRETE_NFE ORDER BY CODIGO_MODALIDADE_FRETE"));
  Q_ClienteRepresentante.setConnection(&DataModule_Library->Database1);
  // Agents that were removed keep their row with a DATA_EXCLUSAO, so the filter leaves the current
  // ones.
  Q_ClienteRepresentante.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ CR.*, E.FANTASIA, E.ID_ENTIDADE FROM ZORDA_FIN.CLIENTE_REPRESENTANTE CR"
      " LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.CODIGO_ENTIDADE = CR.CODIGO_REPRESENTANTE"
      " WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE AND CR.DATA_EXCLUSAO IS NULL ORDER BY CR.CODIGO_REPRESENTANTE"));
  qryGrupoCliente.setConnection(&DataModule_Library->Database1);
  qryGrupoCliente.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ G.CODIGO_CLIENTE, G.CODIGO_FAMILIA, G.CODIGO_GRUPO, F.NOME DESCRICAO_FAMILIA, GR.NOME DESCRICAO_GRUPO"
      " FROM ZORDA_FIN.GRUPO_CLIENTE G LEFT JOIN ZORDA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = G.CODIGO_FAMILIA"
      " LEFT JOIN ZORDA_MAT.GRUPO GR ON GR.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND GR.CODIGO_GRUPO = G.CODIGO_GRUPO"
      " WHERE G.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY G.CODIGO_FAMILIA, G.CODIGO_GRUPO"));
  Q_HorarioRecebimento.setConnection(&DataModule_Library->Database1);
  // The choices offered for receiving hours are the values already in use among the customers.
  Q_HorarioRecebimento.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ DISTINCT HORARIO_RECEBIMENTO FROM ZORDA_FIN.CLIENTE WHERE HORARIO_RECEBIMENTO IS NOT NULL"
      " ORDER BY HORARIO_RECEBIMENTO"));

  // ---- the lookups
  const auto liga = [&](TCampoCodigo& c, TDBEdit* e, TSpeedButton* b, const char* codigo, const char* descricao, const char* sql) {
    c.DataSet = &qryCliente;
    c.Edit = e;
    c.Botao = b;
    c.CampoCodigo = QLatin1String(codigo);
    c.CampoDescricao = QLatin1String(descricao);
    c.Dialogo = TCampoCodigo::TDialogo::Pesquisa;
    c.WordSearch = true;
    c.ResultField = 2;
    c.Sql = QString::fromUtf8(sql);
    c.Liga();
  };
  liga(cRegiao, edtRegiao, sbPesquisaRegiao, "SEQUENCIAL_REGIAO_VENDA", "DESCRICAO_REGIAO",
       "SELECT /*PRG#4358*/ NOME \"Nome\", SEQUENCIAL_REGIAO_VENDA \"Código\" FROM ZORDA_FIN.REGIAO_VENDA"
       " WHERE NOME LIKE :wordsearch");
  liga(cSituacao, edtSituacao, sbPesquisaSituacao, "CODIGO_SITUACAO", "DESCRICAO_SITUACAO",
       "SELECT /*PRG#4358*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO \"Código\" FROM ZORDA_FIN.SITUACAO_CLIENTE"
       " WHERE DESCRICAO LIKE :wordsearch");
  // The exits describe only while the row is edited, a picked region re-decides the situation.
  const auto descreve = [this](const char* tabela, const char* coluna, const char* chave, const char* codigo,
                               const char* descricao) {
    // Leaves the description alone while browsing or when the code is blank. Writing to a row that
    // is not in edit would fail.
    if (!editando() || vazio(qryCliente.fieldByName(QLatin1String(codigo))))
      return;
    qryCliente.fieldByName(QLatin1String(descricao))
        .setValue(RetornaValor(QLatin1String(tabela), QLatin1String(coluna), QLatin1String(chave), QString(),
                               qryCliente.fieldByName(QLatin1String(codigo)).value()));
  };
  cRegiao.Saida = [descreve] {
    descreve("ZORDA_FIN.REGIAO_VENDA", "NOME", "SEQUENCIAL_REGIAO_VENDA", "SEQUENCIAL_REGIAO_VENDA", "DESCRICAO_REGIAO");
  };
  // The typed code of the situation is described here; its key is found later, in antesDeGravar.
  cSituacao.Saida = [descreve] {
    descreve("ZORDA_FIN.SITUACAO_CLIENTE", "DESCRICAO", "CODIGO_SITUACAO", "CODIGO_SITUACAO", "DESCRICAO_SITUACAO");
  };
  sbPesquisaRegiao->OnClick = [this](TComponent*) {
    // Notes whether the row was already being edited. If the pick itself started the edit, the
    // situation's controls are set again from the customer's standing; in a row already in edit
    // they keep the state they have.
    const bool estava = editando();
    cRegiao.BotaoClick();
    if (!estava && editando())
      HabilitaSituacaoCliente(F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat());
  };
  // F3 in an edit clicks its search button while the button is enabled.
  const auto f3 = [](auto& edit, TSpeedButton& botao) {
    edit.OnKeyDown = [&botao](TComponent*, int& Key, Qt::KeyboardModifiers) {
      if (Key == zorda::ui::VK_F3 && botao.isEnabled()) {
        Key = 0;
        botao.Click();
      }
    };
  };
  // A second block for the same sheet, added after the one that creates its controls, because it
  // connects handlers to them. It takes f3 by copy, since the sheet may be built after the
  // constructor has ended.
  tsEnderecoCobranca->addContents([this, f3] {
    edtCepCobranca->OnExit = [this](TComponent* s) { dbeCEPExit(s); };
    f3(*edtCepCobranca, *btnPesquisaCEPCobranca);
    btnPesquisaCEPCobranca->OnClick = [this](TComponent* s) { btnPesquisaCEPCobrancaClick(s); };
    sbPesquisaCEP->OnClick = [this](TComponent* s) { sbPesquisaCEPClick(s); };
  });
  TbsContabilidade->addContents([this, f3] {
    b_conta_contabil->OnClick = [this](TComponent* s) { b_conta_contabilClick(s); };
    edtConta->OnExit = [this](TComponent* s) { DBEdit2Exit(s); };
    f3(*edtConta, *b_conta_contabil);
    // The account edit and the automatic-account panel get their handlers together here, so
    // neither reacts before the sheet has been built.
    SpB_ContaSintetica->OnClick = [this](TComponent* s) { SpB_ContaSinteticaClick(s); };
    Edt_ContaSintetica->OnExit = [this](TComponent* s) { Edt_ContaSinteticaExit(s); };
    f3(*Edt_ContaSintetica, *SpB_ContaSintetica);
    SpB_ConfirmaContaAnalitica->OnClick = [this](TComponent* s) { SpB_ConfirmaContaAnaliticaClick(s); };
  });
  PageControl1->OnChange = [this](TComponent* s) { PageControl1Change(s); };
  PgCtrl_Preferencias->OnChange = [this](TComponent* s) { PgCtrl_PreferenciasChange(s); };
  B_SolicitarCredito->OnClick = [this](TComponent* s) { B_SolicitarCreditoClick(s); };
  tabECF->addContents([this] {
    // The click passes the box's present state, so the discount field follows it at once and not
    // at the next opening.
    cbExportarParaModuloPDV->OnClick = [this](TComponent*) { habilitaDesabilitaECF(cbExportarParaModuloPDV->Checked()); };
  });
  tsPreferencias->addContents([this] {
    cbEnviarArquivoExpedicao->OnClick = [this](TComponent*) { HabilitaLayoutExpedicao(cbEnviarArquivoExpedicao->Checked()); };
  });
  // The methods from here on add the remaining parts of the tabs. They come last because they can
  // then rely on the sheets, the data source and the queries set up above.
  criaListas();
  criaInfoComerciais();
  criaTabelaPreco();
  criaCredito();
  criaCND();
  criaPreferencias();
  criaContas();
  criaLinhas();
  criaConfiguracoes();
}

TF_Entidade2_Cliente::~TF_Entidade2_Cliente() {
  // The controls bound to the form's queries go while those are whole.
  destroyComponents();
  // Cleared only when it still points to this form, so destroying an older form does not drop the
  // reference to a newer one.
  if (F_Entidade2_Cliente == this)
    F_Entidade2_Cliente = nullptr;
}

// ------------------------------------------------------------------ the row

void TF_Entidade2_Cliente::depoisDeAbrir() {
  // Runs after each opening of the customer query and chooses the document's name and mask by the
  // person type marked on the master form: 0 for a company, 1 for an individual, anything else for
  // neither. Formats and masks sit on the fields, so they are given again here. MASK_CNPJ and
  // MASK_CPF must have been read before.
  const auto& m = *F_Entidade2_Detalhe;
  const bool brasil = m.Q_ConfigZorda.fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat() == 55;
  const auto cfg = [&](const char* c) { return m.Q_ConfigZorda.fieldByName(QLatin1String(c)).asString(); };
  auto& cgc = qryCliente.fieldByName(QStringLiteral("CGC"));
  const int kind = m.rgTipoPessoa->ItemIndex();
  // With a country code other than 55 and a configured name, the configured name and mask are
  // used. With 55 the default name and mask apply. In the remaining case, another country with no
  // name configured, the default name is shown and the mask is left as it is.
  const auto documento = [&](const char* nomeExterior, const char* mascaraExterior, const QString& padrao,
                             const QString& mascara) {
    if (!brasil && !cfg(nomeExterior).isEmpty()) {
      Label5->setCaption(cfg(nomeExterior));
      cgc.setEditMask(cfg(mascaraExterior));
    } else {
      Label5->setCaption(padrao);
      if (brasil)
        cgc.setEditMask(mascara);
    }
  };
  if (kind == 0)
    documento("NOMENCLATURA_REGISTRO_EXTERIOR", "EXTERIOR_MASCARA_PESSOA_JURID", QStringLiteral("CNPJ"), MASK_CNPJ);
  else if (kind == 1)
    documento("EXTERIOR_NOMENCLATURA_FISICA", "EXTERIOR_MASCARA_PESSOA_FISICA", QStringLiteral("CPF"), MASK_CPF);
  else {
    Label5->setCaption(QStringLiteral("CNPJ/CPF"));
    cgc.setEditMask(QString());
  }
  // Passes the chosen caption on to the head-office grid, so that label and column title name the
  // document alike.
  rotulaDocumento(Label5->Caption());
  qryCliente.fieldByName(QStringLiteral("CGC_MATRIZ")).setEditMask(MASK_CNPJ);
  qryCliente.fieldByName(QStringLiteral("UF_COBRANCA")).setEditMask(QStringLiteral(">ll"));
  qryCliente.fieldByName(QStringLiteral("LIMITE_CREDITO")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
  qryCliente.fieldByName(QStringLiteral("LIMITE_CREDITO_AJUSTADO")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
  qryCliente.fieldByName(QStringLiteral("DESCONTO_VENDA_ECF")).setDisplayFormat(QStringLiteral("##0.00"));
}

// The label changes at once, the grid title when the tab's controls exist. The name is captured by
// value for that later moment; several calls before then run in turn.
void TF_Entidade2_Cliente::rotulaDocumento(const QString& Nome) {
  Label5->setCaption(Nome);
  tsRede->whenBuilt([this, Nome] {
    if (!dbgRede->Columns.empty()) {
      // The columns are copied, changed and set again as a whole, because setColumns is the call
      // that hands the grid its new titles.
      auto colunas = dbgRede->Columns;
      colunas[0].Title = Nome;
      dbgRede->setColumns(std::move(colunas));
    }
  });
}

// Sets names and no masks, and runs from FormShow, after the opening has chosen its own. For
// person types other than 0 and 1 the caption "CNPJ/CPF" of the opening becomes "NºDocumento".
void TF_Entidade2_Cliente::nomeiaDocumentoNaAbertura() {
  const auto& m = *F_Entidade2_Detalhe;
  const bool brasil = m.Q_ConfigZorda.fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat() == 55;
  const auto nome = [&](const char* nomeExterior, const char* padrao) {
    const QString exterior = m.Q_ConfigZorda.fieldByName(QLatin1String(nomeExterior)).asString();
    return !brasil && !exterior.isEmpty() ? exterior : QString::fromUtf8(padrao);
  };
  switch (m.rgTipoPessoa->ItemIndex()) {
    case 0:
      rotulaDocumento(nome("NOMENCLATURA_REGISTRO_EXTERIOR", "CNPJ"));
      break;
    case 1:
      rotulaDocumento(nome("EXTERIOR_NOMENCLATURA_FISICA", "CPF"));
      break;
    default:
      // A foreign customer's document is named apart from the masks the opening chose.
      rotulaDocumento(t("NºDocumento"));
  }
}

// Fills a new customer from the entity row on the master form, then with fixed defaults.
// CODIGO_CLIENTE is not set here: GravaDados takes it from the entity's code at the save.
void TF_Entidade2_Cliente::depoisDeInserir(DataSet& ds) {
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  const auto poe = [&](const char* c, const QVariant& v) { ds.fieldByName(QLatin1String(c)).setValue(v); };
  const auto mestre = [&](const char* c) { return m.fieldByName(QLatin1String(c)).value(); };
  poe("ID_ENTIDADE", mestre("ID_ENTIDADE"));
  poe("TIPO_PESSOA", mestre("TIPO_ENTIDADE"));
  poe("RAZAO_SOCIAL", mestre("NOME"));
  poe("NOME_FANTAZIA", mestre("FANTASIA"));
  poe("CGC", mestre("CPF_CNPJ"));
  poe("INSCRICAO_ESTADUAL", mestre("RG_INSCRICAO"));
  for (const char* c : {"ENDERECO", "NUMERO", "BAIRRO", "CEP", "CIDADE", "UF", "FONE", "FAX", "E_MAIL", "CAIXA_POSTAL", "CONTATO"})
    poe(c, mestre(c));
  // The billing address starts as a copy of the main one. City key and UF of the billing address
  // are not copied; they follow from the postal code later.
  const std::pair<const char*, const char*> cobranca[] = {
      {"ENDERECO_COBRANCA", "ENDERECO"}, {"NUMERO_COBRANCA", "NUMERO"},   {"BAIRRO_COBRANCA", "BAIRRO"},
      {"CEP_COBRANCA", "CEP"},           {"CIDADE_COBRANCA", "CIDADE"},   {"CAIXA_POSTAL_COBRANCA", "CAIXA_POSTAL"},
      {"FONE_COBRANCA", "FONE"},         {"FAX_COBRANCA", "FAX"},         {"E_MAIL_COBRANCA", "E_MAIL"},
      {"CNPJ_COBRANCA", "CPF_CNPJ"}};
  for (const auto& [c, origem] : cobranca)
    poe(c, mestre(origem));
  poe("ESPECIE_PAGAMENTO", QStringLiteral("CO"));
  poe("TIPO_TROCA", QStringLiteral("CH"));
  poe("ORIGEM", QStringLiteral("C"));
  poe("QUEBRA_NOTA_LINHA", 0);
  // Invoices are split by items at the start for a METODO_C company, so its TOTAL_ITENS_QUEBRA is
  // checked against the configured limit at the save.
  poe("QUEBRA_NOTA_ITENS", config("CALCULO_FATURAMENTO") == QLatin1String("METODO_C") ? 1 : 0);
  for (const char* c : {"BLOQUEIO_AUTOMATICO", "UTILIZA_PARAMETRO_EXPORTACAO", "STATUS_COMPRA", "FORMA_ANALISE_CREDITO"})
    poe(c, 1);
  // These flags get an explicit 0 rather than null, so that the check boxes, whose unchecked value
  // is "0", show them as off.
  for (const char* c : kZeros)
    poe(c, 0);
  // The day is the zero day of a date-time value, so the column in effect holds just the time,
  // eight in the morning.
  const QDateTime oito(QDate(1899, 12, 30), QTime(8, 0));
  for (const char* c : {"COMPRA_SEG_HORARIO", "COMPRA_TER_HORARIO", "COMPRA_QUA_HORARIO", "COMPRA_QUI_HORARIO",
                        "COMPRA_SEX_HORARIO", "COMPRA_SAB_HORARIO"})
    poe(c, oito);
  // The company's daily interest rate fills in when the row has none or has 0.
  if (vazioOuZero(ds.fieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA"))))
    poe("PERCENTUAL_MORA_DIARIA",
        valor(QStringLiteral("SELECT /*PRG#4358*/ PERCENTUAL_MORA_DIARIA FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
              {{"EMPRESA", RetornaEmpresa()}}));
  poe("DESCONTO_VENDA_ECF", 0);
}

// Shows the message, brings the user to the right tab and field, and then aborts. The checks in
// antesDeGravar count on that abort: the statements after a call assume that the tested condition
// did not hold. Tab and field may be null, and a field that is disabled or hidden is not given the
// focus.
void TF_Entidade2_Cliente::recusa(const QString& texto, TMsgDlgType tipo, TTabSheet* aba, QWidget* foco) {
  if (tipo == TMsgDlgType::mtCustom)
    ShowMessage(texto);
  else
    MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
  if (aba)
    PageControl1->setActivePage(aba);
  if (foco && foco->isEnabled() && foco->isVisible())
    foco->setFocus();
  Abort();
}

// Runs on every post of the customer row, including the ones made for the automatic account. It
// checks the row and also fills in the keys behind the typed codes. A refusal stops the post, but
// values already set by earlier steps stay in the row, so the order of the steps counts.
void TF_Entidade2_Cliente::antesDeGravar(DataSet& ds) {
  const auto f = [&](const char* c) -> zorda::data::Field& { return ds.fieldByName(QLatin1String(c)); };
  const QString calculo = config("CALCULO_FATURAMENTO");
  // 1. A METODO_C company needs the sales region.
  if (calculo == QLatin1String("METODO_C")) {
    // The region is compared as text, so an empty field and "0" are both taken as missing.
    const QString regiao = f("SEQUENCIAL_REGIAO_VENDA").asString().trimmed();
    if (regiao.isEmpty() || regiao == QLatin1String("0"))
      recusa(t("É necessário incluir a região de venda"), TMsgDlgType::mtWarning);
  }
  // 2. The client type's key.
  if (!vazioOuZero(f("CODIGO_TIPO_CLIENTE"))) {
    // The screen works with the type's code, while the table stores its key; this turns one into
    // the other.
    const QVariant s = valor(QStringLiteral("SELECT /*PRG#4358*/ SEQUENCIAL_TIPO_CLIENTE FROM ZORDA_FIN.TIPO_CLIENTE"
                                            " WHERE CODIGO_TIPO_CLIENTE = :CODIGO"),
                             {{"CODIGO", f("CODIGO_TIPO_CLIENTE").asString()}});
    if (!s.isNull())
      f("SEQUENCIAL_TIPO_CLIENTE").setValue(s);
  }
  // 3 and 4. The invoice split by items.
  const double totalItens = f("TOTAL_ITENS_QUEBRA").asFloat();
  if (f("QUEBRA_NOTA_ITENS").asFloat() == 1) {
    const QVariant limite = RetornaConfig(QStringLiteral("TOTAL_ITENS_NOTA"));
    if (totalItens > limite.toDouble()) {
      // Reset before the refusal, because nothing after the abort would run; the user comes back
      // to a row holding 0 and not the rejected number.
      f("TOTAL_ITENS_QUEBRA").setValue(0);
      recusa(t("O total de itens para quebra da Nota Fiscal não pode ultrapassar ") + limite.toString() + u'!',
             TMsgDlgType::mtWarning);
    }
  } else if (f("QUEBRA_NOTA_ITENS").asFloat() == 0 && totalItens > 0)
    f("TOTAL_ITENS_QUEBRA").setValue(0);
  // 5 and 6. The situation.
  if (vazio(f("CODIGO_SITUACAO")))
    recusa(t("Atenção! Informe o campo Situação na aba Dados Pessoais."), TMsgDlgType::mtError);
  // The key is read again from the typed code at every post, so it cannot lag behind a code that
  // was changed. A code that is not found is stored as key 0.
  const QVariant sit = valor(QStringLiteral("SELECT /*PRG#4358*/ SEQUENCIAL_SITUACAO_CLIENTE FROM ZORDA_FIN.SITUACAO_CLIENTE"
                                            " WHERE CODIGO_SITUACAO = :CODIGO"),
                             {{"CODIGO", f("CODIGO_SITUACAO").asString()}});
  f("SEQUENCIAL_SITUACAO_CLIENTE").setValue(sit.isNull() ? QVariant(0) : sit);
  // 7. The cities of the two postal codes.
  const auto cidadeDoCep = [](const QVariant& cep) {
    const QVariant c = valor(QStringLiteral("SELECT /*PRG#4358*/ CI.ID_CIDADE FROM ZORDA_FIN.CEP C"
                                            " JOIN ZORDA_FIN.CIDADE CI ON C.CODIGO_CIDADE = CI.ID_CIDADE WHERE C.CEP = :CEP"),
                             {{"CEP", cep}});
    return c.isNull() ? QVariant(0) : c;
  };
  f("CODIGO_CIDADE").setValue(cidadeDoCep(f("CEP").value()));
  f("CODIGO_CIDADE_COBRANCA").setValue(cidadeDoCep(f("CEP_COBRANCA").value()));
  // 8. The registration type, changed only with the user's right to it.
  const QString tipoCadastro = f("CODIGO_TIPO_CADASTRO").asString().trimmed();
  // A blank type clears the key. A typed one has to exist, which is checked before the user's
  // right, so that an unknown code gets its own message.
  if (!tipoCadastro.isEmpty()) {
    const QVariant id = valor(QStringLiteral("SELECT /*PRG#4358*/ ID_TIPO_CADASTRO FROM ZORDA_FIN.TIPO_CADASTRO WHERE CODIGO = :CODIGO"),
                              {{"CODIGO", tipoCadastro}});
    if (id.isNull())
      recusa(t("Tipo Cadastro não encontrado!"), TMsgDlgType::mtCustom, nullptr, edtTipoCadastro);
    // The right is asked for only when the key would change; saving a customer whose type stays
    // the same needs no permission.
    if (f("ID_TIPO_CADASTRO").isNull() || f("ID_TIPO_CADASTRO").asFloat() != id.toDouble()) {
      const QVariant direito = valor(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_FIN.TIPO_CADASTRO_USUARIO U"
                                                    " JOIN ZORDA_FIN.TIPO_CADASTRO T ON T.ID_TIPO_CADASTRO = U.ID_TIPO_CADASTRO"
                                                    " WHERE T.CODIGO = :CODIGO AND U.USUARIO = :USUARIO"),
                                     {{"CODIGO", tipoCadastro}, {"USUARIO", RetornaUsuario()}});
      // A missing right warns but does not stop the save: the row goes on with the key it had. On
      // a new customer that key is null, which the next step refuses when credit approval is
      // configured.
      if (direito.toDouble() > 0)
        f("ID_TIPO_CADASTRO").setValue(id);
      else
        MessageDlg(t("Você não possui Permissão para Alterar o Tipo Cadastro!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    }
  } else
    f("ID_TIPO_CADASTRO").clear();
  // 9.
  if (RetornaConfig(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1 && f("ID_TIPO_CADASTRO").isNull())
    recusa(QStringLiteral("Preencher o campo Tipo Cadastro !"), TMsgDlgType::mtWarning);
  // 10. The delivery sector's key.
  if (!vazioOuZero(f("CODIGO_SETOR_ENTREGA"))) {
    // Same translation as for the client type: code on the screen, key in the table.
    const QVariant s = valor(QStringLiteral("SELECT /*PRG#4358*/ ID_SETOR_ENTREGA FROM ZORDA_VEN.SETOR_ENTREGA"
                                            " WHERE CODIGO_SETOR_ENTREGA = :CODIGO"),
                             {{"CODIGO", f("CODIGO_SETOR_ENTREGA").value()}});
    if (!s.isNull())
      f("ID_SETOR_ENTREGA").setValue(s);
  }
  // 11. The delivery window must exist and be active.
  if (!vazioOuZero(f("ID_JANELA_ENTREGA"))) {
    Query j(&DataModule_Library->Database1);
    j.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO, NVL(ATIVO, 0) ATIVO FROM ZORDA_VEN.JANELA_ENTREGA"
                                   " WHERE ID_JANELA_ENTREGA = :ID"));
    j.paramByName(QStringLiteral("ID")).setValue(f("ID_JANELA_ENTREGA").value());
    j.open();
    // A missing window and an inactive one get different messages. The emptiness test has to come
    // first, because the fields read afterwards belong to the row found.
    if (j.isEmpty())
      recusa(t("Atenção! A Janela de Entrega informada não existe no cadastro."), TMsgDlgType::mtWarning);
    if (j.fieldByName(QStringLiteral("ATIVO")).asFloat() == 0)
      recusa(t("Atenção! A Janela de Entrega ") + f("ID_JANELA_ENTREGA").asString() + QStringLiteral(" - ") +
                 j.fieldByName(QStringLiteral("DESCRICAO")).asString() + t(" não está ativa."),
             TMsgDlgType::mtWarning);
  }
  // 12. The accounting account: known, active, of the last level.
  if (vazio(f("CONTA")))
    f("CODIGO_CONTA_CONTABIL").clear();
  else {
    // A single query answers the three questions about the account: whether it exists, is active,
    // and has no accounts below it. The key of the account that passes goes into the row, so a
    // blank CONTA clears the account while a filled one sets it.
    Query c(&DataModule_Library->Database1);
    c.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ CODIGO_CONTA_CONTABIL, ATIVA,"
                                   " ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) POSSUI_FILHOS"
                                   " FROM ZORDA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA"));
    c.paramByName(QStringLiteral("CONTA")).setValue(f("CONTA").value());
    c.open();
    if (c.isEmpty())
      recusa(t("Conta Contábil não cadastrada!"), TMsgDlgType::mtError, nullptr, edtConta);
    // A null ATIVA passes here; it takes an explicit 0 to refuse the account.
    if (!c.fieldByName(QStringLiteral("ATIVA")).isNull() && c.fieldByName(QStringLiteral("ATIVA")).asFloat() == 0)
      recusa(t("Conta Contábil informada está desativada!"), TMsgDlgType::mtError, nullptr, edtConta);
    if (c.fieldByName(QStringLiteral("POSSUI_FILHOS")).asFloat() > 0)
      recusa(t("A conta contábil não é do último nível !"), TMsgDlgType::mtError);
    f("CODIGO_CONTA_CONTABIL").setValue(c.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
  }
  // 13. The price table by its number in the current company.
  f("SEQUENCIAL_TABELA_PRECO")
      .setValue(valor(QStringLiteral("SELECT /*PRG#4358*/ SEQUENCIAL_TABELA_PRECO FROM ZORDA_VEN.TABELA_PRECO"
                                     " WHERE CODIGO_EMPRESA = :EMPRESA AND NUMERO_TABELA = :NUMERO"),
                      {{"EMPRESA", RetornaEmpresa()}, {"NUMERO", f("NUMERO_TABELA").value()}}));
  // 14. Switching the point-of-sale export off, on a row that had it.
  if (ds.state() == DataSetState::Edit && f("EXPORTAR_MODULO_PDV").oldValue().toInt() == 1 &&
      f("EXPORTAR_MODULO_PDV").asFloat() == 0 && !permiteDesabilitarECF())
    Abort();
  // 15. The commercial information must be a known combination, with its sales channel.
  if (valor(QStringLiteral("SELECT /*PRG#4358*/ NVL(OBRIG_INF_ADIC_PRE_CADASTRO, 0) FROM ZORDA_VEN.PARAMETROS"
                           " WHERE CODIGO_EMPRESA = :EMPRESA"),
            {{"EMPRESA", RetornaEmpresa()}})
          .toInt() == 1) {
    // Blank values become 0 to match the NVL(..., 0) on the table's side. Null compared with null
    // is not true in SQL, so a combination with an empty level could otherwise not be found.
    const auto n = [&](const char* c) { return vazio(f(c)) ? 0.0 : f(c).asFloat(); };
    // The attendance type, the tray flag and the three sizes have to appear together in one row of
    // the attendance table; values that are valid one by one but not as a set are refused.
    const QVariant existe = valor(
        QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_VEN.TIPO_ATENDIMENTO_ITEM WHERE ID_TIPO_ATENDIMENTO = :ATENDIMENTO"
                       " AND NVL(BANDEJADO, 0) = :BANDEJADO AND NVL(ID_CLIENTE_METRAGEM, 0) = :METRAGEM"
                       " AND NVL(ID_CLIENTE_FUNCIONARIOS, 0) = :FUNCIONARIOS AND NVL(ID_CLIENTE_NIVEIS, 0) = :NIVEIS"),
        {{"ATENDIMENTO", n("ID_TIPO_ATENDIMENTO")},
         {"BANDEJADO", n("BANDEJADO")},
         {"METRAGEM", n("ID_CLIENTE_METRAGEM")},
         {"FUNCIONARIOS", n("ID_CLIENTE_FUNCIONARIOS")},
         {"NIVEIS", n("ID_CLIENTE_NIVEIS")}});
    if (existe.toInt() == 0)
      recusa(t("Dados da Aba \"Informações Comerciais\" não Conferem!") + u'\n' + t("Verifique o Cadastro de Tipo de Atendimento."),
             TMsgDlgType::mtWarning);
    if (n("ID_CANAL_VENDAS") == 0)
      recusa(t("Canal de Vendas não localizado para o Tipo de Cliente e Tipo de Atendimento, Verifique o Cadastro Tipo Cliente!"),
             TMsgDlgType::mtWarning);
  }
  // 16. Freight is charged only under modalities 0 and 3.
  if (f("COBRAR_FRETE_VENDA").asFloat() == 1 && !vazioOuZero(f("CODIGO_MODALIDADE_FRETE")) &&
      f("CODIGO_MODALIDADE_FRETE").asFloat() != 3)
    recusa(t("Atenção! Só é permitido cobrar frete para as modalidades 0 e 3."), TMsgDlgType::mtWarning);
  // 17. The receiving hours, when the sales parameters ask for them.
  const QVariant obrigaHorario =
      valor(QStringLiteral("SELECT /*PRG#4358*/ NVL(OBRIGA_INF_HORARIO_RECEBIMENTO, 0) FROM ZORDA_VEN.PARAMETROS"
                           " WHERE CODIGO_EMPRESA = :EMPRESA"),
            {{"EMPRESA", RetornaEmpresa()}});
  // A missing parameter row gives null, which counts as 0, so the hours are not demanded then. On
  // refusal the preferences tab is opened for the user.
  if (obrigaHorario.toInt() == 1 && vazio(f("HORARIO_RECEBIMENTO")))
    recusa(t("Atenção! Informe o campo Horário Recebimento na aba Preferências."), TMsgDlgType::mtError, tsPreferencias,
           cxDBCB_HorarioRecebimento);
  // 18. The expedition file needs its layout.
  if (f("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL").asFloat() == 1 && vazioOuZero(f("ID_LAYOUT_ARQUIVO_EXP_REC")))
    recusa(t("Quando marcar o campo \"Enviar Arquivo da Expedição por e-mail no Faturamento\" é necessário informar o "
             "Layout! Por favor, verifique os campos na aba Preferências!"),
           TMsgDlgType::mtInformation);
  // 19. Fixed due days.
  if (f("UTILIZA_DIAS_FIXOS_VENCIMENTO").asFloat() != 1) {
    // Without fixed days the three columns that describe them are emptied, so that no old choice
    // stays behind the switched-off flag.
    for (const char* c : {"DIAS_VENCIMENTO_PERMITIDOS", "TIPO_DIAS_PERMITIDOS", "DIAS_SEMANA_PERMITIDOS"})
      f(c).clear();
  } else if (f("TIPO_DIAS_PERMITIDOS").asString() != QLatin1String("M")) {
    // One of the two day lists is kept and the other cleared. With type M, days of the month
    // "5,20" stay and the weekdays are cleared; with another type, or none, the weekdays are
    // required and the month days cleared.
    if (vazio(f("DIAS_SEMANA_PERMITIDOS")))
      recusa(t("É Necessário informar os dias da semana para o vencimento!"), TMsgDlgType::mtInformation);
    f("DIAS_VENCIMENTO_PERMITIDOS").clear();
  } else {
    if (vazio(f("DIAS_VENCIMENTO_PERMITIDOS")))
      recusa(t("É Necessário informar os dias de vencimento!"), TMsgDlgType::mtInformation);
    f("DIAS_SEMANA_PERMITIDOS").clear();
  }
}

// Recognises a refusal by the constraint name inside the database's message, so the names here
// must match those in the database. Known ones get a readable text and the tab where the field is;
// others show the raw message.
void TF_Entidade2_Cliente::erroDeGravacao(const zorda::data::DataError& e, zorda::data::UpdateAction& acao) {
  const QString texto = e.text();
  if (texto.contains(QLatin1String("ZORDA_FIN.FIN0010_0051"))) {
    MessageBox(t("A situação do cliente não pode ser nula."), QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
    PageControl1->setActivePage(tsDadosPessoais);
    if (edtSituacao->isEnabled() && edtSituacao->isVisible())
      edtSituacao->setFocus();
  } else if (texto.contains(QLatin1String("ZORDA_FIN.FIN0010_0060"))) {
    MessageBox(t("O tipo de troca não pode estar indefinido."), QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
    PageControl1->setActivePage(tsPreferencias);
  } else if (texto.contains(QLatin1String("ZORDA_FIN.FIN0010_0057"))) {
    MessageBox(t("A espécie de pagamento não pode estar indefinida."), QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
    PageControl1->setActivePage(tsPreferencias);
  } else
    MessageDlg(t("Erro durante a gravação dos dados.") + u'\n' + texto, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  // Set on every path, so that the update stops after the message and is neither skipped nor tried
  // again.
  acao = zorda::data::UpdateAction::Abort;
}

// ------------------------------------------------------------------ save and close

bool TF_Entidade2_Cliente::ValidaCEPCobranca(const QString& CEP) {
  // A customer of type E passes with any postal code. For the others a blank code fails without a
  // message and an unknown one with a message, so the caller has to show where the problem lies.
  if (qryCliente.fieldByName(QStringLiteral("TIPO_PESSOA")).asString() == QLatin1String("E"))
    return true;
  if (CEP.trimmed().isEmpty())
    return false;
  if (valor(QStringLiteral("SELECT /*PRG#4358*/ CEP FROM ZORDA_FIN.CEP WHERE CEP = :CEP"), {{"CEP", CEP}}).isNull()) {
    MessageDlg(QStringLiteral("O CEP %1 não está cadastrado.").arg(CEP), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

// The check applies to customers of type J that have a head office filled in; the rest pass.
bool TF_Entidade2_Cliente::ValidaCNPJMatriz() {
  const QString matriz = qryCliente.fieldByName(QStringLiteral("CGC_MATRIZ")).asString();
  if (qryCliente.fieldByName(QStringLiteral("TIPO_PESSOA")).asString() != QLatin1String("J") || matriz.trimmed().isEmpty())
    return true;
  // The digits are verified by a function in the database that answers N for a wrong number.
  const QString valido =
      valor(QStringLiteral("SELECT /*PRG#4370*/ zorda_mat.cnpj(:cnpj) valido FROM dual"), {{"cnpj", matriz}}).toString();
  // A number made of nines is refused by name, whatever the function says of it. The comparison
  // includes the punctuation, so it matches the value in its masked form.
  if (valido == QLatin1String("N") || matriz == QLatin1String("99.999.999/9999-99")) {
    MessageDlg(t("CNPJ Matriz inválido! "), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

// Copies the master data into the row, writes it through the role contract and then looks at the
// billing postal code. That last check comes after the row has been written: false keeps the form
// open, but it does not undo the save. FormCloseQuery hands this same method to the contract.
bool TF_Entidade2_Cliente::GravaDados() {
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  // 1. A new customer takes its entity's code.
  inserindoNovo = false;
  // The new-customer state is remembered now, because the row is no longer in insert once it has
  // been posted, and the registry consultation below depends on it.
  if (qryCliente.state() == DataSetState::Insert) {
    qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(m.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value());
    inserindoNovo = true;
  }
  // 2 and 3. The master data.
  F_Entidade2_Detalhe->PegaDadosEntidade(entidade_);
  // The copies below need a row in edit or insert. Opening the edit here also means that a save
  // without typed changes still picks up changes made on the master form.
  if (qryCliente.state() != DataSetState::Edit && qryCliente.state() != DataSetState::Insert)
    qryCliente.edit();
  // Pairs of customer column and entity column. The entity is the source, so an address or name
  // typed there replaces the customer's copy at each save.
  const std::pair<const char*, const char*> copias[] = {
      {"ID_ENTIDADE", "ID_ENTIDADE"}, {"TIPO_PESSOA", "TIPO_ENTIDADE"},      {"UF", "UF"},
      {"CEP", "CEP"},                 {"CIDADE", "CIDADE"},                  {"FONE", "FONE"},
      {"INSCRICAO_ESTADUAL", "RG_INSCRICAO"}, {"NOME_FANTAZIA", "FANTASIA"}, {"RAZAO_SOCIAL", "NOME"},
      {"ENDERECO", "ENDERECO"},       {"NUMERO", "NUMERO"}};
  for (const auto& [c, origem] : copias)
    qryCliente.fieldByName(QLatin1String(c)).setValue(m.fieldByName(QLatin1String(origem)).value());
  // 4 to 7. The row applied, the link added when missing, the cache committed.
  Contrato.GravaPapel();
  // 8. A new legal customer is consulted at the taxpayer registry.
  if (inserindoNovo && entidade_.TipoPessoa == QLatin1String("J")) {
    // Runs after the write, when the customer exists under its code.
    const double codigo = qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
    F_Entidade2_Detalhe->ConsultarDadosSefaz(entidade_.CGC, entidade_.UF, codigo, codigo, TTipoConsulta::Consulta);
  }
  // 9. The billing postal code.
  const QString cep = qryCliente.fieldByName(QStringLiteral("CEP_COBRANCA")).asString();
  // Without the web service the postal code has to be in the local tables, except for person type
  // 2 on the master form, which is accepted as it is.
  if (F_Entidade2_Detalhe->Q_ConfigZorda.fieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).asFloat() != 1) {
    if (F_Entidade2_Detalhe->rgTipoPessoa->ItemIndex() == 2)
      return true;
    if (!valor(QStringLiteral("SELECT /*PRG#4358*/ C.CODIGO FROM ZORDA_FIN.CIDADE C"
                              " JOIN ZORDA_FIN.CEP CEP ON C.CODIGO = CEP.CODIGO_CIDADE WHERE CEP.CEP = :CEP"),
               {{"CEP", cep}})
             .isNull())
      return true;
    MessageDlg(t("CEP não encontrado!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  }
  // The service answers 0 for a code it knows. Another answer fails the save, unless the customer
  // is of type E.
  if (F_Entidade2_Detalhe->Cep()->Consulta(cep) == 0)
    return true;
  if (qryCliente.fieldByName(QStringLiteral("TIPO_PESSOA")).asString() != QLatin1String("E")) {
    MessageDlg(t("CEP não encontrado!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

// The order is: pending price-table row, change of limit, postal code, head-office CNPJ, save,
// credit request, close. The form ends with mrOk only if all of it passed.
void TF_Entidade2_Cliente::B_GravaClick(TComponent*) {
  if (Q_TabelaPreco.state() == DataSetState::Edit || Q_TabelaPreco.state() == DataSetState::Insert)
    Q_TabelaPreco.post();
  // Compared before the save, because the save may refresh the shown text and the user's change
  // would be lost. FGuardaValorCredito is the text kept when the form was shown.
  FSolicitouAlteracaoCredito = DBE_LimiteCliente->text() != FGuardaValorCredito;
  if (F_Entidade2_Detalhe->Q_ConfigZorda.fieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).asFloat() == 1 &&
      !ValidaCEPCobranca(edtCepCobranca->text())) {
    PageControl1->setActivePage(tsEnderecoCobranca);
    if (edtCepCobranca->isEnabled())
      edtCepCobranca->setFocus();
    return;
  }
  // The CNPJ check comes first so that a wrong number stops the save before anything is written.
  if (!ValidaCNPJMatriz() || !GravaDados())
    return;
  // The request is made after the customer has been saved, so that a new customer already has its
  // row and code.
  if (FSolicitouAlteracaoCredito)
    InsereLimiteCredito(qryCliente);
  setModalResult(mrOk);
}

void TF_Entidade2_Cliente::B_SairClick(TComponent*) { setModalResult(mrCancel); }

// Edit and insert both count. The exit handlers and lookups ask this before they touch a field,
// since they also run while the row is just being looked at.
bool TF_Entidade2_Cliente::editando() const {
  return qryCliente.state() == DataSetState::Edit || qryCliente.state() == DataSetState::Insert;
}

// ------------------------------------------------------------------ the billing address

void TF_Entidade2_Cliente::HabilitaEnderecoCobranca(bool Habilita) {
  // Called before the tab's controls exist, the method queues itself with the same argument and
  // returns; touching the edits now would use pointers that are not set.
  if (tsEnderecoCobranca->contentsPending())
    return tsEnderecoCobranca->whenBuilt([this, Habilita] { HabilitaEnderecoCobranca(Habilita); });
  for (TDBEdit* e : std::initializer_list<TDBEdit*>{edtEnderecoCobranca, edtBairroCobranca}) {
    e->setEnabled(Habilita);
    pinta(e, Habilita ? kBranco : kCinza);
  }
  // City and state stay locked in both cases, since they are derived from the postal code.
  edtCidadeCobranca->setEnabled(false);
  edtUfCobranca->setEnabled(false);
}

// Writes the service's answer into the row. A street or district that came filled is locked; one
// that came empty stays open for typing, as with a code that covers a whole town. City and state
// are written without changing their lock, and the focus goes to the number, which the service
// does not give.
void TF_Entidade2_Cliente::enderecoDoServico(const zorda::framework::services::TDadosCEP& d) {
  const auto poe = [&](TDBEdit* e, const char* c, const QString& v, bool trava) {
    qryCliente.fieldByName(QLatin1String(c)).setValue(v);
    if (trava) {
      e->setEnabled(v.isEmpty());
      pinta(e, v.isEmpty() ? kBranco : kCinza);
    }
  };
  poe(edtEnderecoCobranca, "ENDERECO_COBRANCA", d.Endereco, true);
  poe(edtBairroCobranca, "BAIRRO_COBRANCA", d.Bairro, true);
  poe(edtCidadeCobranca, "CIDADE_COBRANCA", d.Municipio, false);
  poe(edtUfCobranca, "UF_COBRANCA", d.UF, false);
  TCampoCodigo::Foca(edtNumeroCobranca);
}

void TF_Entidade2_Cliente::dbeCEPExit(TComponent*) {
  // Derives the billing address from the postal code. PageControl1Change and the searches call it
  // directly as well, so it cannot assume that the user has just left the field.
  if (!editando())
    return;
  // Moves the typed text into the field first; the field would otherwise still hold the previous
  // code when it is read below.
  edtCepCobranca->UpdateRecord();
  const auto f = [this](const char* c) -> zorda::data::Field& { return qryCliente.fieldByName(QLatin1String(c)); };
  const QString cep = f("CEP_COBRANCA").asString();
  if (F_Entidade2_Detalhe->Q_ConfigZorda.fieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).asFloat() == 1) {
    auto* servico = F_Entidade2_Detalhe->Cep();
    // The answer -1 means not found and is forgiven for a customer of type E; another value except
    // 0 is treated as a failed connection. Both errors abort without a further message.
    const int r = servico->Consulta(cep);
    if (r == -1) {
      if (f("TIPO_PESSOA").asString() != QLatin1String("E")) {
        MessageDlg(t("CEP não encontrado!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        zorda::data::abortSilently();
      }
      return;
    }
    if (r != 0) {
      MessageDlg(t("Falha na Comunicação!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      zorda::data::abortSilently();
    }
    enderecoDoServico(servico->Dados);
    return;
  }
  // Without the service the address stays open for typing, and the street is filled from the local
  // table only when it is blank, so one already typed is kept.
  HabilitaEnderecoCobranca(true);
  if (!cep.trimmed().isEmpty() && ValidaCEPCobranca(cep) && editando() && vazio(f("ENDERECO_COBRANCA")))
    f("ENDERECO_COBRANCA").setValue(RetornaValor(QStringLiteral("ZORDA_FIN.CEP"), QStringLiteral("LOGRADOURO"),
                                                 QStringLiteral("CEP"), QString(), cep));
  {
    Query qryCidade(&DataModule_Library->Database1);
    qryCidade.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ C.DESCRICAO, C.UF, C.ID_CIDADE FROM ZORDA_FIN.CEP CEP"
                                           " JOIN ZORDA_FIN.CIDADE C ON CEP.CODIGO_CIDADE = C.ID_CIDADE WHERE CEP.CEP = :CEP"));
    qryCidade.paramByName(QStringLiteral("CEP")).setValue(cep);
    qryCidade.open();
    const bool achou = !qryCidade.isEmpty();
    // A known code sets city and state. An unknown one clears them where credit approval is
    // configured, and elsewhere leaves the values they had.
    if (RetornaConfig(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1 || achou) {
      f("CIDADE_COBRANCA").setValue(achou ? qryCidade.fieldByName(QStringLiteral("DESCRICAO")).value() : QVariant());
      f("UF_COBRANCA").setValue(achou ? qryCidade.fieldByName(QStringLiteral("UF")).value() : QVariant());
    }
  }
  if (!cep.trimmed().isEmpty() &&
      valor(QStringLiteral("SELECT /*PRG#4358*/ C.DESCRICAO FROM ZORDA_FIN.CIDADE C, ZORDA_FIN.CEP CEP"
                           " WHERE C.CODIGO = CEP.CODIGO_CIDADE AND CEP.CEP = :CEP"),
            {{"CEP", cep}})
          .isNull())
    MessageDlg(t("CEP Inválido!!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
}

void TF_Entidade2_Cliente::btnPesquisaCEPCobrancaClick(TComponent*) {
  if (!btnPesquisaCEPCobranca->isEnabled())
    return;
  // Two searches behind one button: the local table when the web service is off, the service's own
  // search otherwise. In the local case the exit handler then does the derivation, as if the code
  // had been typed.
  if (F_Entidade2_Detalhe->Q_ConfigZorda.fieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).asFloat() != 1) {
    TCampoCodigo::Foca(edtCepCobranca);
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG#4358*/ CEP.CEP \"CEP\", CEP.LOGRADOURO \"Logradouro\", C.DESCRICAO \"Cidade\", C.UF \"Estado\""
                       " FROM ZORDA_FIN.CEP, ZORDA_FIN.CIDADE C WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE"),
        1, 3, 1, pgWordSearch);
    if (!v.isValid() || v.isNull())
      return;
    TCampoCodigo::Escreve(qryCliente, QStringLiteral("CEP_COBRANCA"), v);
    dbeCEPExit(nullptr);
    return;
  }
  auto* servico = F_Entidade2_Detalhe->Cep();
  const int r = servico->Pesquisa();
  // -2 leaves without a message and before the row is put in edit, so the customer stays
  // unchanged.
  if (r == -2)
    return;
  if (!editando())
    qryCliente.edit();
  if (r == 0) {
    qryCliente.fieldByName(QStringLiteral("CEP_COBRANCA")).setValue(servico->Dados.CEP);
    // The service has already delivered the whole address, so it is written directly, with no
    // second query by the code.
    enderecoDoServico(servico->Dados);
    return;
  }
  if (r == -1) {
    if (qryCliente.fieldByName(QStringLiteral("TIPO_PESSOA")).asString() != QLatin1String("E")) {
      MessageDlg(t("CEP não encontrado!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      TCampoCodigo::Foca(edtCepCobranca);
    }
    return;
  }
  MessageDlg(t("Falha na Comunicação!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  TCampoCodigo::Foca(edtCepCobranca);
}

// Works on the local tables whatever the configuration says, and ends in the same exit handler as
// the button above.
void TF_Entidade2_Cliente::sbPesquisaCEPClick(TComponent*) {
  TCampoCodigo::Foca(edtCepCobranca);
  const QVariant v = F_PesquisaGlobal5->Open(
      QStringLiteral("SELECT /*PRG#4358*/ CEP.CEP \"CEP\", CEP.LOGRADOURO \"Logradouro\", C.DESCRICAO \"Cidade\", C.UF \"Estado\""
                     " FROM ZORDA_FIN.CEP JOIN ZORDA_FIN.CIDADE C ON CEP.CODIGO_CIDADE = C.ID_CIDADE"),
      1, 3, 1, pgWordSearch);
  if (!v.isValid() || v.isNull())
    return;
  TCampoCodigo::Escreve(qryCliente, QStringLiteral("CEP_COBRANCA"), v.toString());
  dbeCEPExit(nullptr);
}

// ------------------------------------------------------------------ situation, tabs, account

void TF_Entidade2_Cliente::HabilitaSituacaoCliente(double IdEntidade) {
  // Established means having the relationship of type 1 and a customer row in the database. An
  // unsaved customer therefore does not count, and its situation stays open.
  const bool estabelecido =
      valor(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE R"
                           " JOIN ZORDA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE"
                           " WHERE R.ID_ENTIDADE = :ID AND T.CODIGO_TIPO_ENTIDADE = 1"
                           " AND EXISTS (SELECT 1 FROM ZORDA_FIN.CLIENTE C WHERE C.ID_ENTIDADE = R.ID_ENTIDADE)"),
            {{"ID", IdEntidade}})
          .toInt() > 0;
  // The field and its button are switched together; an enabled button would offer a way round a
  // locked field.
  for (QWidget* w : std::initializer_list<QWidget*>{edtSituacao, sbPesquisaSituacao})
    w->setEnabled(!estabelecido);
  pinta(edtSituacao, estabelecido ? kCinza : kBranco);
  if (!estabelecido) {
    lblSituacao->setEnabled(true);
    txtSituacao->setEnabled(true);
  }
}

void TF_Entidade2_Cliente::PageControl1Change(TComponent*) {
  // Some tabs need work each time they are shown. The agents are read again, a new customer's
  // copied postal code is resolved into city and state, and the preferences start on their first
  // sub-tab.
  TTabSheet* aba = PageControl1->ActivePage();
  if (aba == TbsCliente_Repres)
    abreLista(Q_ClienteRepresentante, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  else if (aba == tsEnderecoCobranca && qryCliente.state() == DataSetState::Insert)
    dbeCEPExit(nullptr);
  else if (aba == tsPreferencias) {
    PgCtrl_Preferencias->setActivePage(TsEspecieCobranca);
    // The reason for not calculating the advance tax can be chosen only while that flag is on; the
    // state is read from the row when the tab opens.
    RdG_MotivoAntecipacaoICMSST->setEnabled(qryCliente.fieldByName(QStringLiteral("CALCULA_ICMSST_ANTECIPADO")).asFloat() == 1);
  }
  else if (aba == TbsContabilidade) {
    // The automatic account is a setting per company, so the panel is shown and prepared only
    // where the current company uses it.
    const bool automatica = UtilizaContaAnaliticaAutomatica(RetornaEmpresa().toDouble());
    Pnl_ContaAnaliticaAutomatica->setVisible(automatica);
    if (automatica)
      PreparaContaAnaliticaAutomatica();
  }
}

void TF_Entidade2_Cliente::PgCtrl_PreferenciasChange(TComponent*) {
  // A customer that follows the standard price table sees the grid but cannot change it; the flag
  // was read in FormShow.
  if (PgCtrl_Preferencias->ActivePage() == TabSheet4)
    dbgTabelaPreco->ReadOnly = V_UtilizaTabelaPrecoPadrao;
}

// Closes first, because an open query keeps the rows of the old parameter; the new value takes
// effect with the opening.
void TF_Entidade2_Cliente::abreLista(Query& q, const char* parametro, const QVariant& valor) {
  q.close();
  q.paramByName(QLatin1String(parametro)).setValue(valor);
  q.open();
}

// Opens a list now if the tab's controls exist, else once when they are built. The query's address
// serves as the key. For example, abreBloqueios called twice before its tab is built adds the key
// once, the second call returns, and the list is opened a single time.
void TF_Entidade2_Cliente::abreNaAba(TTabSheet* aba, const void* lista, std::function<void()> abre) {
  if (!aba->contentsPending()) {
    // Drops a request still waiting for the same list, so that the queued callback finds no key
    // and does not open the list again.
    listasNaAba_.erase(lista);
    abre();
    return;
  }
  // The first request waits and later ones are dropped. That works because the callbacks read the
  // customer's code when they run, not when they are queued.
  if (!listasNaAba_.insert(lista).second)
    return;
  aba->whenBuilt([this, lista, abre = std::move(abre)] {
    if (listasNaAba_.erase(lista))
      abre();
  });
}

void TF_Entidade2_Cliente::abreBloqueios() {
  abreNaAba(TsHitorico_Bloqueio, &Q_Bloqueio, [this] {
    abreLista(Q_Bloqueio, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  });
}

void TF_Entidade2_Cliente::abreTabelaPreco() {
  abreNaAba(TabSheet4, &Q_TabelaPreco, [this] {
    abreLista(Q_TabelaPreco, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  });
}

// Reloads the groups and puts the cursor back on the given one. If it is no longer there, the last
// row is taken.
void TF_Entidade2_Cliente::AtualizaGridFamiliaGrupo(int CCliente, int CFamilia, int CGrupo) {
  abreLista(qryGrupoCliente, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  if (!qryGrupoCliente.locate(QStringLiteral("CODIGO_CLIENTE;CODIGO_FAMILIA;CODIGO_GRUPO"), QVariantList{CCliente, CFamilia, CGrupo}))
    qryGrupoCliente.last();
}

void TF_Entidade2_Cliente::AtualizaTabelaPrecoCliente(double CodigoCliente, double SequencialTipoCliente) {
  Q_TabelaPreco.close();
  Query q(&DataModule_Library->Database1);
  // The package rewrites the customer's price tables in the database. The COMMIT in the block ends
  // the transaction of the connection, so other work pending on it is committed as well.
  q.sql().setText(QStringLiteral("BEGIN ZORDA_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE(:SEQUENCIAL_TIPO_CLIENTE,"
                                 " :CODIGO_CLIENTE); COMMIT; END;"));
  q.paramByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).setValue(SequencialTipoCliente);
  q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(CodigoCliente);
  q.execSql();
  // Reopened after the package has run, so the grid shows what it wrote.
  abreLista(Q_TabelaPreco, "CODIGO_CLIENTE", CodigoCliente);
}

void TF_Entidade2_Cliente::B_SolicitarCreditoClick(TComponent*) {
  // The request list is never shown: it holds the record its editor writes.
  auto* lista = zorda::ui::create<zorda::sales::returns::TF_Solicita_Alteracao_Limite_Credito>(TApplication::current());
  zorda::sales::returns::F_Solicita_Alteracao_Limite_Credito = lista;
  // Frees the hidden list on every way out of the method, also when the detail form raises an
  // error.
  struct Libera {
    zorda::sales::returns::TF_Solicita_Alteracao_Limite_Credito* l;
    ~Libera() { l->Free(); }
  } libera{lista};
  zorda::sales::returns::F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente(
      qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat(), QStringLiteral("ES"));
}

void TF_Entidade2_Cliente::painelCredito() {
  // Reads Q_ValidaPanel, which FormShow opens beforehand. The panel follows the company's setting
  // and the button the user's right, so a user may see the limit without being able to request
  // one.
  const bool visivel = Q_ValidaPanel.fieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")).asFloat() == 1;
  panLimiteCredito->setVisible(visivel);
  B_SolicitarCredito->setEnabled(Q_ValidaPanel.fieldByName(QStringLiteral("SOLICITAR_CREDITO")).asFloat() == 1);
  // The marker sits 20 pixels lower, at 262 instead of 242, when the panel is visible.
  PNL_LimiteCredHidden->move(PNL_LimiteCredHidden->x(), visivel ? 262 : 242);
}

namespace {
// Starts at FROM and ends inside the WHERE clause, so a caller puts its columns before it and
// further AND conditions after it. The search and the exit check share it and so accept the same
// accounts.
const char kContasCliente[] =
    " FROM ZORDA_FIS.CONTA_CONTABIL C WHERE NVL(C.ATIVA, 0) = 1"
    " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
    " AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_CLIENTE CC WHERE CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)";
}  // namespace

void TF_Entidade2_Cliente::VerificaContasAnaliticasCliente(double CodigoEmpresa) {
  // The buildContents call makes sure that the helper has its controls even if the user has not
  // opened the tab yet.
  TbsContabilidade->buildContents();  // the panel's controls
  ContaAnalitica.VerificaContas(CodigoEmpresa);
}

void TF_Entidade2_Cliente::b_conta_contabilClick(TComponent*) {
  TCampoCodigo::Foca(edtConta);
  VerificaContasAnaliticasCliente(0);
  // The search dialog is shared, so its statement and options are set anew for this use. The query
  // is closed before its text changes.
  F_PesquisaGlobal->Query.close();
  F_PesquisaGlobal->Query.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ DISTINCT C.DESCRICAO \"Descrição\", C.CONTA \"Conta\","
                                                       " C.CLASSIFICACAO \"Classificação\"") +
                                        QLatin1String(kContasCliente) +
                                        QStringLiteral(" AND C.DESCRICAO LIKE :wordsearch ORDER BY C.CLASSIFICACAO"));
  // The second column, the account number, is what the search returns; the first is the
  // description that the user types against.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant v = F_PesquisaGlobal->Open();
  if (!v.isValid() || v.isNull())
    return;
  TCampoCodigo::Escreve(qryCliente, QStringLiteral("CONTA"), v.toLongLong());
  // The pick goes through the same exit as a typed number, which writes the description.
  DBEdit2Exit(edtConta);
}

void TF_Entidade2_Cliente::DBEdit2Exit(TComponent*) {
  if (!editando())
    return;
  // Brings the typed number into the field before it is read. A blank account is allowed and
  // clears its description.
  edtConta->UpdateRecord();
  auto& conta = qryCliente.fieldByName(QStringLiteral("CONTA"));
  if (vazio(conta)) {
    qryCliente.fieldByName(QStringLiteral("DESCRICAO_CONTA")).clear();
    return;
  }
  // Stricter than the check at the post: here the account also has to be listed among the customer
  // accounts. An unknown number keeps the focus in the field.
  const QVariant d = valor(QStringLiteral("SELECT /*PRG#4358*/ C.DESCRICAO") + QLatin1String(kContasCliente) +
                               QStringLiteral(" AND C.CONTA = :CONTA"),
                           {{"CONTA", conta.value()}});
  if (d.isNull()) {
    MessageDlg(t("Conta não parametrizada, ou não existe no Norvalis"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    TCampoCodigo::Foca(edtConta);
    zorda::data::abortSilently();
  }
  qryCliente.fieldByName(QStringLiteral("DESCRICAO_CONTA")).setValue(d);
}

// ------------------------------------------------------------------ the automatic analytic account

bool TF_Entidade2_Cliente::UtilizaContaAnaliticaAutomatica(double CodigoEmpresa) { return ContaAnalitica.Utiliza(CodigoEmpresa); }

bool TF_Entidade2_Cliente::ExisteContaContabilCliente(double CodigoEmpresa, double CodigoCliente) {
  return ContaAnalitica.ExisteContaContabil(CodigoEmpresa, CodigoCliente);
}

bool TF_Entidade2_Cliente::ExisteContaVinculada(double CodigoEmpresa, double CodigoCliente) {
  return ContaAnalitica.ExisteContaVinculada(CodigoEmpresa, CodigoCliente);
}

bool TF_Entidade2_Cliente::ValidaTipoContaSintetica(const QString& TipoClassificacao, double CodigoEmpresa) {
  return ContaAnalitica.ValidaTipo(TipoClassificacao, CodigoEmpresa);
}

void TF_Entidade2_Cliente::PreparaContaAnaliticaAutomatica() {
  // The helper's controls must exist before it prepares the panel for the current company and the
  // customer in the row.
  TbsContabilidade->buildContents();
  ContaAnalitica.Prepara(RetornaEmpresa().toDouble(), qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat());
}

void TF_Entidade2_Cliente::SpB_ContaSinteticaClick(TComponent*) {
  TbsContabilidade->buildContents();
  ContaAnalitica.Pesquisa();
}

void TF_Entidade2_Cliente::Edt_ContaSinteticaExit(TComponent*) {
  TbsContabilidade->buildContents();
  ContaAnalitica.Saida();
}

void TF_Entidade2_Cliente::InsereContaAnaliticaCliente(double, double CodigoEmpresa, double CodigoCliente) {
  ContaAnalitica.Insere(CodigoEmpresa, CodigoCliente);
}

// Brings the account that was stored in the database into the open row. Without this the row would
// keep a blank CONTA, and the next save would clear the new account, since antesDeGravar empties
// the key when CONTA is blank.
void TF_Entidade2_Cliente::AtualizaContaContabilCliente(double CodigoCliente) {
  Query c(&DataModule_Library->Database1);
  c.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ CC.CONTA, CC.DESCRICAO FROM ZORDA_FIN.CLIENTE CL"
                                 " JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CL.CODIGO_CONTA_CONTABIL"
                                 " WHERE CL.CODIGO_CLIENTE = :CLIENTE"));
  c.paramByName(QStringLiteral("CLIENTE")).setValue(CodigoCliente);
  c.open();
  // No linked account leaves the row as it is, without a post.
  if (c.isEmpty())
    return;
  if (!editando())
    qryCliente.edit();
  qryCliente.fieldByName(QStringLiteral("CONTA")).setValue(c.fieldByName(QStringLiteral("CONTA")).value());
  qryCliente.fieldByName(QStringLiteral("DESCRICAO_CONTA")).setValue(c.fieldByName(QStringLiteral("DESCRICAO")).value());
  // The post lets antesDeGravar turn the number back into its key, applyUpdates writes the row,
  // and commitUpdates empties the cache. The edit afterwards returns the row to the state in which
  // the user was working.
  qryCliente.post();
  qryCliente.applyUpdates();
  qryCliente.commitUpdates();
  qryCliente.edit();
}

void TF_Entidade2_Cliente::SpB_ConfirmaContaAnaliticaClick(TComponent*) {
  TbsContabilidade->buildContents();
  // The account is created for a customer that must already be in the database, so the row is
  // written before anything else. This post runs the full set of checks, and a customer that fails
  // them gets no account.
  if (!editando())
    qryCliente.edit();
  // A row still new is written with its entity's code, as the save writes it.
  if (qryCliente.state() == DataSetState::Insert)
    qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE"))
        .setValue(F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value());
  qryCliente.post();
  qryCliente.applyUpdates();
  qryCliente.commitUpdates();
  qryCliente.edit();
  // Read after the post, when a new customer has the code taken from its entity.
  const double empresa = RetornaEmpresa().toDouble();
  const double cliente = qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
  // A refusal ends the process here. The customer row stays saved, and no account is created.
  if (!ContaAnalitica.Confirma(empresa, cliente))
    return;
  InsereContaAnaliticaCliente(ContaAnalitica.ContaSintetica(), empresa, cliente);
  // Comes after the insert of the account, because it reads from the database what that step
  // linked.
  AtualizaContaContabilCliente(cliente);
  // The package may have linked the account per company too.
  abreLista(Q_ParametroConta, "CODIGO_CLIENTE", cliente);
  // Prepared again, since the customer now has an account and the panel has to reflect that.
  PreparaContaAnaliticaAutomatica();
}

void TF_Entidade2_Cliente::B_NovoClick(TComponent*) {}

void TF_Entidade2_Cliente::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  PageControl1->setActivePage(tsDadosPessoais);
  // The masks are read before the contract starts, because depoisDeAbrir puts them on the fields
  // when the customer query opens.
  MASK_CNPJ = config("mascara_cnpj");
  MASK_CPF = config("mascara_cpf");
  // Comes before the lists below, which take their customer code from the row.
  Contrato.Cria();
  abreLista(qryLocalEntrega, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  abreLista(qryGrupoCliente, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  // The accounts per company wait for their tab, and their buttons are set after the list is open,
  // since they depend on its rows.
  abreNaAba(TbsContabilidade, &Q_ParametroConta, [this] {
    abreLista(Q_ParametroConta, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    botoesContas();
  });
  FSolicitouAlteracaoCredito = false;
}

void TF_Entidade2_Cliente::FormShow(TComponent*) {
  // Opened first, because painelCredito is called further down and reads its row.
  abreLista(Q_ValidaPanel, "CODIGO_EMPRESA", RetornaEmpresa());
  nomeiaDocumentoNaAbertura();
  PageControl1->setActivePage(tsDadosPessoais);
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  // The origin: a new row starts here with its defaults. It comes before the region's right is
  // read, so that a new customer is inserting by then and may take its region (a METODO_C company
  // refuses a customer without one).
  if (qryCliente.fieldByName(QStringLiteral("ORIGEM")).asString().isEmpty() && !Contrato.Editando()) {
    qryCliente.edit();
    qryCliente.fieldByName(QStringLiteral("ORIGEM")).setValue(QStringLiteral("C"));
  }
  // The tabs that configuration, the company's business line and the point-of-sale set-up switch.
  TsDependentes->setTabVisible(config("CONTROLA_DEPENDENTE") == QLatin1String("1"));
  TsInformacoes->setTabVisible(config("CLIENTE_FORNECEDOR") == QLatin1String("1"));
  // The credit tab depends on the same approval setting that makes the registration type mandatory
  // in antesDeGravar.
  TbSCredito->setTabVisible(RetornaConfig(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1);
  TabPropriedade->setTabVisible(RetornaRamoAtividade(RetornaEmpresa().toDouble()) == QLatin1String("AGRI"));
  // The point-of-sale tab appears when that module has at least one company set up.
  tabECF->setTabVisible(valor(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_PDV.PARAMETRO_EMPRESA"), {}).toInt() > 0);
  // The lists of the loaded customer (those of a sheet still to be shown when it is).
  abreBloqueios();
  abreListas();
  reabreCredito();
  abrePreferencias();
  // The accounts per company were asked for at creation; the category accounts now.
  abreNaAba(TbsContabilidade, &Q_CategoriaSaida, [this] {
    abreLista(Q_CategoriaSaida, "codigo_cliente", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    botoesContas();
  });
  // The answer is kept, because the contract switches controls again in Mostra and the region's
  // button has to be closed afterwards if the right is missing.
  const bool regiao = PermiteAlterarRegiaoVenda();
  if (regiao && isVisible())
    TCampoCodigo::Foca(edtRegiao);
  // The situation's description; then whether it may still be changed.
  if (const auto& sit = qryCliente.fieldByName(QStringLiteral("CODIGO_SITUACAO"));
      !vazio(sit) && sit.asString().trimmed() != QLatin1String("0"))
    cSituacao.EditExit();
  if (qryCliente.state() == DataSetState::Insert) {
    // A new customer may choose its situation freely, so the label, the code, the button and the
    // description are opened without asking for the customer's standing.
    for (QWidget* w : std::initializer_list<QWidget*>{lblSituacao, edtSituacao, sbPesquisaSituacao, txtSituacao})
      w->setEnabled(true);
    pinta(edtSituacao, kBranco);
  } else
    HabilitaSituacaoCliente(m.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat());
  // A customer once put in telemarketing is not taken out here.
  tsPreferencias->whenBuilt([this] { cbTelemarketing->setEnabled(!cbTelemarketing->Checked()); });
  // The municipal registration is shown for entities of type J and hidden, with its label, for the
  // others.
  const bool municipal = m.fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString() == QLatin1String("J");
  lblInscricaoMunicipal->setVisible(municipal);
  edtInscricaoMunicipal->setVisible(municipal);
  // The billing street and district are typed where no postal-code service fills them.
  HabilitaEnderecoCobranca(qryCliente.fieldByName(QStringLiteral("TIPO_PESSOA")).asString() == QLatin1String("E") ||
                           F_Entidade2_Detalhe->Q_ConfigZorda.fieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).asFloat() == 0);
  // Brings the discount field in line with the stored export flag before the user can click the
  // box.
  habilitaDesabilitaECF(qryCliente.fieldByName(QStringLiteral("EXPORTAR_MODULO_PDV")).asFloat() == 1);
  // The head-office CNPJ is changed only with the user's set-up right.
  const bool matriz =
      valor(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_VEN.SETUP_ENTIDADE S"
                           " JOIN ZORDA_VEN.ITEM_SETUP_ENTIDADE I ON I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE"
                           " JOIN ZORDA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = I.ID_TIPO_ENTIDADE"
                           " WHERE S.USERNAME = USER AND T.CODIGO_TIPO_ENTIDADE = 1 AND NVL(I.ALTERA_CNPJ_MATRIZ, 0) = 1"),
            {})
          .toInt() > 0;
  vIdTipoAtendimentoOld = qryCliente.fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).asFloat();
  vCodigoTipoClienteOld = qryCliente.fieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).asFloat();
  vCodigoTipoClienteOldTexto = qryCliente.fieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).asString().trimmed();
  // The entity's activity, over the origin's rule.
  Contrato.Mostra();
  // The price tables are read again here because PgCtrl_PreferenciasChange only sets the grid's
  // lock and does not load it.
  abreTabelaPreco();
  Q_ModalidadeFrete.close();
  Q_ModalidadeFrete.open();
  // The credit panel by the company's credit control and the user's right to request; set once for the
  // customer role, again for every customer after the standing is shown.
  if (F_Entidade2_Detalhe->Radio(PapelEntidade::Cliente)->isChecked())
    painelCredito();
  // What the rights and the customer's standing refused stays refused.
  edtCgcMatriz->setReadOnly(!matriz || !Contrato.EntidadeAtiva());
  pinta(edtCgcMatriz, matriz ? kBranco : kCinza);
  // From here the restrictions are applied over what Mostra may have enabled; moving these lines
  // above that call would lose them.
  if (!regiao)
    sbPesquisaRegiao->setEnabled(false);
  if (!edtSituacao->isEnabled())
    sbPesquisaSituacao->setEnabled(false);
  if (!Contrato.Editando()) {
    // A stored customer goes straight into edit, so that the fields can be changed without a
    // separate command.
    qryCliente.edit();
    // The limit of an established customer is changed only by a credit request.
    const auto& limite = qryCliente.fieldByName(QStringLiteral("LIMITE_CREDITO"));
    // A limit of 5000 shows "Aprovado", and 0 or no limit shows "Pendente". The text is for the
    // screen: INFO_SITUACAO is not among the written columns. A negative limit keeps the state
    // that came from the query.
    if (vazio(limite) || limite.asFloat() >= 0) {
      qryCliente.fieldByName(QStringLiteral("INFO_SITUACAO"))
          .setValue(!vazio(limite) && limite.asFloat() > 0 ? QStringLiteral("Aprovado") : QStringLiteral("Pendente"));
      DBE_LimiteCliente->setEnabled(false);
      B_SolicitarCredito->setEnabled(true);
    }
  }
  if (Contrato.EntidadeAtiva())
    B_Grava->setEnabled(false);
  // Sets the request button by the user's right once more, over the value given a few lines above.
  painelCredito();
  // With no state and neither of the two limits present there is nothing to base a request on, so
  // the button is closed.
  if (vazio(qryCliente.fieldByName(QStringLiteral("INFO_SITUACAO"))) && vazio(qryCliente.fieldByName(QStringLiteral("LIMITE_CREDITO"))) &&
      vazio(qryCliente.fieldByName(QStringLiteral("LIMITE_CREDITO_AJUSTADO"))))
    B_SolicitarCredito->setEnabled(false);
  // Kept after the row's display has settled. B_GravaClick compares the shown text with it, so a
  // copy taken earlier could look like a change the user never made.
  FGuardaValorCredito = DBE_LimiteCliente->text();
  // A third party analyses credit only where the plant uses one.
  const bool terceiros = F_Entidade2_Detalhe->Q_ConfigZorda.fieldByName(QStringLiteral("ANALISE_CREDITO_TERCEIROS")).asFloat() != 0;
  // Where the CNAE list decides the final-consumer flag it is not typed.
  const bool consumidor = RetornaConfig(QStringLiteral("ATUALIZA_CONSUMIDOR_FINAL")).toInt() == 0;
  // The two answers are worked out now and captured by value, since the tab may be built long
  // after this method has ended.
  tsPreferencias->whenBuilt([this, terceiros, consumidor] {
    edtFormaAnaliseCredito->setEnabled(terceiros);
    sbFormaAnaliseCredito->setEnabled(terceiros);
    cbConsumidorFinal->setEnabled(consumidor);
  });
  P_HorarioRecebimento();
  tsPreferencias->whenBuilt([this] { HabilitaLayoutExpedicao(cbEnviarArquivoExpedicao->Checked()); });
  chkDiasFixosClick();
  // The head office and its branches are loaded for the customer shown; later changes in the row
  // reach them through onDataChange.
  releRede();
  // The client type and the standard-table flag as they were at the opening; the flag later
  // decides whether the price grid may be edited.
  V_SequencialTipoCliente_OLD = qryCliente.fieldByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).asFloat();
  V_UtilizaTabelaPrecoPadrao = qryCliente.fieldByName(QStringLiteral("UTILIZA_TABELA_PRECO_PADRAO")).asFloat() == 1;
  // The credit tab's buttons as its rows allow, over what the entity's state switched.
  if (Contrato.EntidadeAtiva())
    botoesCredito();
}

void TF_Entidade2_Cliente::HabilitaLayoutExpedicao(bool Habilita) {
  // Deferred in the same way as HabilitaEnderecoCobranca when the tab has no controls yet.
  if (tsPreferencias->contentsPending())
    return tsPreferencias->whenBuilt([this, Habilita] { HabilitaLayoutExpedicao(Habilita); });
  edtLayoutExpedicao->setEnabled(Habilita);
  // The button is made apart from the edit, so it may still be null here.
  if (btn_LayoutExpedicao)
    btn_LayoutExpedicao->setEnabled(Habilita);
  pinta(edtLayoutExpedicao, Habilita ? kBranco : kCinza);
}

void TF_Entidade2_Cliente::habilitaDesabilitaECF(bool habilitar) {
  // The look of the field waits for the tab, but the discount below is reset at once, so it does
  // not survive just because the tab was never opened.
  tabECF->whenBuilt([this, habilitar] {
    edtDescontoVendaECF->setReadOnly(!habilitar);
    pinta(edtDescontoVendaECF, habilitar ? kBranco : kCinza);
  });
  // Limited to edit: a browsed row cannot be written, and a new one already starts with a discount
  // of 0.
  if (!habilitar && qryCliente.state() == DataSetState::Edit)
    qryCliente.fieldByName(QStringLiteral("DESCONTO_VENDA_ECF")).setValue(0);
}

// Answers whether the export to the point of sale may be switched off, and on yes has already
// cancelled the waiting exports. That makes it more than a question: antesDeGravar calls it just
// when a stored 1 is being changed to 0.
bool TF_Entidade2_Cliente::permiteDesabilitarECF() {
  const auto& exportar = qryCliente.fieldByName(QStringLiteral("EXPORTAR_MODULO_PDV"));
  // The value the row had: the box may already show the change.
  const QVariant tinha = qryCliente.state() == DataSetState::Edit ? exportar.oldValue() : exportar.value();
  // A customer that was not exported has nothing to cancel, so it passes without a query.
  if (tinha.toInt() != 1)
    return true;
  const QString cliente = qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asString();
  // The same source for the count and the update: the export rows that belong to the table CLIENTE
  // and to this customer's code. One text keeps both looking at the same rows.
  const QString doCliente = QStringLiteral(
      " FROM ZORDA_PDV.TABELA_EXPORTAR_PONTO_VENDA P JOIN ZORDA_PDV.TABELA_EXPORTAR E ON E.ID_TABELA_EXPORTAR = P.ID_TABELA_EXPORTAR"
      " JOIN ZORDA_PDV.TABELA_BASE B ON B.ID_TABELA_BASE = E.ID_TABELA_BASE"
      " WHERE B.TABLE_OWNER_NORVALIS = 'ZORDA_FIN' AND B.TABLE_NAME_NORVALIS = 'CLIENTE' AND E.CHAVE = :CLIENTE");
  // A single export that is integrated and not cancelled is enough to refuse.
  if (valor(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*)") + doCliente +
                QStringLiteral(" AND P.DATA_CANCELAMENTO IS NULL AND P.SITUACAO_INTEGRACAO = 'I'"),
            {{"CLIENTE", cliente}})
          .toInt() > 0) {
    // The tab is opened before the focus is set, because its controls may not have been built or
    // visible until then.
    PageControl1->setActivePage(tabECF);
    TCampoCodigo::Foca(cbExportarParaModuloPDV);
    MessageDlg(t("Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return false;
  }
  Query q(&DataModule_Library->Database1);
  // Marks the remaining exports as cancelled with date and user instead of deleting them. It runs
  // directly on the database and not through the customer's cache, so dropping the edit later does
  // not take it out.
  q.sql().setText(QStringLiteral("UPDATE /*PRG#4358*/ ZORDA_PDV.TABELA_EXPORTAR_PONTO_VENDA SET DATA_CANCELAMENTO = SYSDATE,"
                                 " USUARIO_CANCELAMENTO = USER WHERE DATA_CANCELAMENTO IS NULL AND USUARIO_CANCELAMENTO IS NULL"
                                 " AND ID_TABELA_EXPORTAR_PONTO_VENDA IN (SELECT P.ID_TABELA_EXPORTAR_PONTO_VENDA") +
                  doCliente + u')');
  q.paramByName(QStringLiteral("CLIENTE")).setValue(cliente);
  q.execSql();
  return true;
}

// Called from onDataChange as well as from FormShow, so it can run very often and also before the
// query is open; the first test covers that case.
void TF_Entidade2_Cliente::releRede() {
  if (!qryCliente.isActive())
    return;
  // A local object that shows the wait cursor until the method ends, on whichever path.
  HourglassCursor espera;
  qryMatriz.close();
  qryMatriz.paramByName(QStringLiteral("matriz")).setValue(qryCliente.fieldByName(QStringLiteral("CGC_MATRIZ")).value());
  qryMatriz.open();
  // The branches follow the head office's row.
  qryFilial.close();
  // Without a head office the parameter is null, and a comparison with null matches no row, so the
  // branch grid becomes empty instead of keeping the previous customer's branches.
  qryFilial.paramByName(QStringLiteral("CGC_MATRIZ"))
      .setValue(qryMatriz.isEmpty() ? QVariant() : qryMatriz.fieldByName(QStringLiteral("CGC_MATRIZ")).value());
  qryFilial.open();
}

bool TF_Entidade2_Cliente::PermiteAlterarRegiaoVenda() {
  // An insert allows the region without asking the database. Otherwise the employee record of the
  // connected user decides; a user without one gives null, which counts as 0 and means no.
  const bool pode = qryCliente.state() == DataSetState::Insert ||
                    valor(QStringLiteral("SELECT /*PRG#4358*/ ALTERAR_REGIAO_VENDA ALTERA_REGIAO FROM ZORDA_RH.FUNCIONARIO"
                                         " WHERE UPPER(USERNAME) = UPPER(USER)"),
                          {})
                            .toInt() == 1;
  // Sets the controls as well as returning the answer, so that FormShow can repeat the restriction
  // later.
  edtRegiao->setEnabled(pode);
  sbPesquisaRegiao->setEnabled(pode);
  return pode;
}

void TF_Entidade2_Cliente::P_HorarioRecebimento() {
  Q_HorarioRecebimento.close();
  Q_HorarioRecebimento.open();
  QStringList horas;
  for (Q_HorarioRecebimento.first(); !Q_HorarioRecebimento.eof(); Q_HorarioRecebimento.next())
    horas << Q_HorarioRecebimento.field(0).asString();
  // Leaves one blank entry when no customer has hours yet, so that the box does not get an empty
  // list.
  if (horas.isEmpty())
    horas << QString();
  // The hours are read now and carried by value to the moment the box exists.
  tsPreferencias->whenBuilt([this, horas] { cxDBCB_HorarioRecebimento->setItems(horas); });
}

void TF_Entidade2_Cliente::FormCloseQuery(TComponent*, bool& CanClose) {
  // The contract decides whether the form may close and saves through GravaDados when it needs to;
  // CanClose carries its answer back.
  Contrato.FechaConsulta(CanClose, [this] { return GravaDados(); });
}

bool TF_Entidade2_Cliente::obrigacoesDeFechamento() {
  // The duties apply to customers registered after a fixed day. An invalid date, or one up to that
  // day, closes without any check.
  const QDateTime cadastro = F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("DATA_CADASTRO")).asDateTime();
  if (!cadastro.isValid() || cadastro <= QDateTime(QDate(2004, 1, 5), QTime(0, 0)))
    return true;
  Query tipo(&DataModule_Library->Database1);
  tipo.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ PROPRIETARIO, AGENTE_VENDA FROM ZORDA_FIN.TIPO_CADASTRO"
                                    " WHERE ID_TIPO_CADASTRO = :ID"));
  tipo.paramByName(QStringLiteral("ID")).setValue(qryCliente.fieldByName(QStringLiteral("ID_TIPO_CADASTRO")).value());
  tipo.open();
  // When the registration type asks for neither an owner nor an agent, the customer is exempt.
  // Either flag at 1 brings in both checks below.
  if (tipo.fieldByName(QStringLiteral("PROPRIETARIO")).asFloat() != 1 && tipo.fieldByName(QStringLiteral("AGENTE_VENDA")).asFloat() != 1)
    return true;
  const QVariant codigo = qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
  // Client type 14 does not need an owner but still goes on to the agent check. Rows whose key is
  // null or 0 are left out of the count.
  if (qryCliente.fieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).asString().trimmed() != QLatin1String("14") &&
      valor(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_FIN.CLIENTE_PROPRIETARIO WHERE CODIGO_CLIENTE = :CODIGO"
                           " AND NVL(TO_CHAR(ID_CLIENTE_PROPRIETARIO), '0') <> '0'"),
            {{"CODIGO", codigo}})
              .toInt() == 0) {
    MessageDlg(t("É necessário incluir o proprietário"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  }
  // The same counting rule for the sales agents: at least one row with a real key must exist.
  if (valor(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :CODIGO"
                           " AND NVL(TO_CHAR(ID_CLIENTE_REPRESENTANTE), '0') <> '0'"),
            {{"CODIGO", codigo}})
          .toInt() == 0) {
    MessageDlg(t("É necessário incluir o Agente de Venda!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

void TF_Entidade2_Cliente::FormClose(TComponent*, TCloseAction& Action) {
  // Does not look at how the form is being closed, so a cancel is held back as well while an owner
  // or agent is missing.
  if (!obrigacoesDeFechamento()) {
    // Both values are needed: caNone keeps the form open, and the cleared modal result keeps the
    // dialog from ending with the answer given earlier.
    Action = TCloseAction::caNone;
    setModalResult(mrNone);
    return;
  }
  // Reached only when the form really closes, so a refused close leaves these lists open and
  // usable.
  qryFilial.close();
  qryGrupoCliente.close();
  qryLocalEntrega.close();
  DBE_LimiteCliente->setEnabled(false);
  B_SolicitarCredito->setEnabled(false);
}

// Clears the shared pointer when the form is being destroyed, ahead of the destructor, which then
// finds nothing left to clear.
void TF_Entidade2_Cliente::FormDestroy(TComponent*) { F_Entidade2_Cliente = nullptr; }

}  // namespace zorda::entities
