#include "entities/U_Entidade2_Cliente.h"

#include "entities/U_Entidade2_Detalhe.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/services/U_CEP.h"
#include "platform/data/dataerror.h"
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

LibraryGlobal<TF_Entidade2_Cliente> F_Entidade2_Cliente;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// The columns the row's statements write, by where they are edited. Insert only: the key pair and
// the purchase hours, the requested limit and the purchase status.
const char* const kIdentidade[] = {"TIPO_PESSOA", "RAZAO_SOCIAL", "NOME_FANTAZIA", "CGC", "INSCRICAO_ESTADUAL", "ENDERECO",
                                   "NUMERO", "BAIRRO", "CEP", "CIDADE", "UF", "FONE", "FAX", "E_MAIL", "CAIXA_POSTAL",
                                   "CODIGO_CIDADE"};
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
    "BANDEJADO", "ID_PUBLICO_VENDAS", "ID_CANAL_VENDAS", "ID_CLIENTE_NIVEIS",
    // "Contabilidade"
    "CODIGO_CONTA_CONTABIL",
    // carried
    "SEQUENCIAL_MODELO_ROTULO", "TIPO_TROCA", "SEQUENCIAL_TABELA_PRECO", "QUEBRA_NOTA_ITENS", "QUEBRA_NOTA_LINHA",
    "TOTAL_ITENS_QUEBRA", "ESPECIE_PAGAMENTO", "QUANTIDADE_DIAS_BLOQUEIO", "BLOQUEIO_AUTOMATICO", "PERCENTUAL_MORA_DIARIA",
    "ORIGEM", "LIMITE_DATA_PRODUCAO"};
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

QString selecionaCliente() {
  QStringList cols;
  for (const char* c : kIdentidade)
    cols << QStringLiteral("V.") + QLatin1String(c);
  for (const char* c : kEditadas)
    cols << QStringLiteral("V.") + QLatin1String(c);
  for (const char* c : kSoInsercao)
    cols << QStringLiteral("V.") + QLatin1String(c);
  cols << QStringLiteral("V.LIMITE_CREDITO") << QStringLiteral("V.ID_LIMITE_SOLICITACAO");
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
             "       JE.DESCRICAO DESCRICAO_JANELA_ENTREGA\n"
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
             " WHERE V.ID_ENTIDADE = :ID_ENTIDADE\n"
             " ORDER BY V.RAZAO_SOCIAL")
      .arg(cols.join(QStringLiteral(", ")));
}

// One value of a statement with bound parameters (Null without a row).
QVariant valor(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

bool vazio(const zorda::data::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }
bool vazioOuZero(const zorda::data::Field& f) { return vazio(f) || f.asFloat() == 0; }
QString config(const char* coluna) { return RetornaConfig(QLatin1String(coluna)).toString(); }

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
                                   [](const QStringList& k) {
                                     auto* e = zorda::ui::create<TF_Entidade2_Detalhe>(TApplication::current());
                                     F_Entidade2_Detalhe = e;
                                     try {
                                       e->PreparaDetalhe(screenKeyNumber(k[0]), false);
                                       if (e->qryEntidade.isEmpty())
                                         throw Error(QStringLiteral("Entidade %1 não encontrada.").arg(k[0]));
                                       e->situacao = QStringLiteral("A");
                                       e->Radio(PapelEntidade::Cliente)->setChecked(true);
                                       e->bbEditTipoEntidadeClick(e);
                                     } catch (...) {
                                       if (DataModule_Library->Database1.inTransaction())
                                         DataModule_Library->Database1.rollback();
                                       F_Entidade2_Detalhe = nullptr;
                                       e->Free();
                                       throw;
                                     }
                                     if (DataModule_Library->Database1.inTransaction())
                                       DataModule_Library->Database1.rollback();
                                     F_Entidade2_Detalhe = nullptr;
                                     e->Free();
                                   }});

}  // namespace

TF_Entidade2_Cliente::TF_Entidade2_Cliente(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Cliente")),
      Contrato(*this, qryCliente, dsCliente, PapelEntidade::Cliente) {
  (void)registrado;
  setCaption(QStringLiteral("Entidade Cliente"));
  resize(900, 600);
  qryCliente.setConnection(&DataModule_Library->Database1);
  qryCliente.sql().setText(selecionaCliente());
  qryCliente.setCachedUpdates(true);
  qryCliente.setUpdateObject(&upd_Cliente);
  {
    QStringList cols, vals, sets;
    for (const char* c : kSoInsercao) {
      cols << QLatin1String(c);
      vals << u':' + QLatin1String(c);
    }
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
    upd_Cliente.insertSql().setText(QStringLiteral("INSERT /*PRG#4358*/ INTO ZORDA_FIN.CLIENTE (%1) VALUES (%2)")
                                        .arg(cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
    upd_Cliente.modifySql().setText(QStringLiteral("UPDATE /*PRG#4358*/ ZORDA_FIN.CLIENTE SET %1 WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE")
                                        .arg(sets.join(QStringLiteral(", "))));
    upd_Cliente.deleteSql().setText(
        QStringLiteral("DELETE /*PRG#4358*/ FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));
  }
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
  TsEspecieCobranca = aba("TsEspecieCobranca", "Espécie Cobrança");
  TsInstrucaoCobranca = aba("TsInstrucaoCobranca", "Instrução Cobrança");
  Linhas = aba("Linhas", "Preferências por Linha de Produto");
  tbDiasFixos = aba("tbDiasFixos", "Dias Fixos de Vencimento");
  TabSheet2 = aba("TabSheet2", "Modelo Etiqueta");
  TabSheet3 = aba("TabSheet3", "Categoria Pedido");
  TabSheet4 = aba("TabSheet4", "Tabela Preço");
  TabSheet5 = aba("TabSheet5", "Frete");
  TabSheet6 = aba("TabSheet6", "CNAE");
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
  tsFamiliaGrupo->setTabVisible(false);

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
    c->setDataSource(&dsCliente);
    c->setDataField(QLatin1String(campo));
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    return c;
  };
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
    linha(g, l++, tsDadosPessoais, "Região de Venda", edtRegiao);
    edtSituacao = edit(tsDadosPessoais, "edtSituacao", "CODIGO_SITUACAO");
    txtSituacao = edit(tsDadosPessoais, "txtSituacao", "DESCRICAO_SITUACAO", true);
    linha(g, l++, tsDadosPessoais, "Situação", edtSituacao, txtSituacao);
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
    DBE_LimiteCliente = edit(tsDadosPessoais, "DBE_LimiteCliente", "LIMITE_CREDITO_AJUSTADO");
    linha(g, l++, tsDadosPessoais, "Limite de Crédito", DBE_LimiteCliente);
    g->setRowStretch(l, 1);
  }
  {
    auto* g = new QGridLayout(tsEnderecoCobranca);
    int l = 0;
    edtCepCobranca = edit(tsEnderecoCobranca, "edtCepCobranca", "CEP_COBRANCA");
    linha(g, l++, tsEnderecoCobranca, "CEP Cobrança", edtCepCobranca);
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
  }
  {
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
    g->setRowStretch(l, 1);
  }
  {
    auto* g = new QGridLayout(tbDiasFixos);
    cbDiasFixos = marca(tbDiasFixos, "cbDiasFixos", "UTILIZA_DIAS_FIXOS_VENCIMENTO", "Utiliza Dias Fixos de Vencimento");
    g->addWidget(cbDiasFixos, 0, 0, 1, 3);
    edtDiasVencimento = edit(tbDiasFixos, "edtDiasVencimento", "DIAS_VENCIMENTO_PERMITIDOS");
    linha(g, 1, tbDiasFixos, "Dias do Mês Permitidos", edtDiasVencimento);
    edtDiasSemana = edit(tbDiasFixos, "edtDiasSemana", "DIAS_SEMANA_PERMITIDOS");
    linha(g, 2, tbDiasFixos, "Dias Semana Permitidos", edtDiasSemana);
    g->setRowStretch(3, 1);
  }
  {
    auto* g = new QGridLayout(TabSheet5);
    cbCobrarFrete = marca(TabSheet5, "cbCobrarFrete", "COBRAR_FRETE_VENDA", "Cobrar Frete na Venda");
    g->addWidget(cbCobrarFrete, 0, 0, 1, 3);
    edtModalidadeFrete = edit(TabSheet5, "edtModalidadeFrete", "CODIGO_MODALIDADE_FRETE");
    linha(g, 1, TabSheet5, "Modalidade Frete", edtModalidadeFrete);
    g->setRowStretch(2, 1);
  }
  {
    auto* g = new QGridLayout(TbsContabilidade);
    edtConta = edit(TbsContabilidade, "edtConta", "CONTA");
    txtConta = edit(TbsContabilidade, "txtConta", "DESCRICAO_CONTA", true);
    linha(g, 0, TbsContabilidade, "Conta Contábil", edtConta, txtConta);
    g->setRowStretch(1, 1);
  }
  {
    auto* g = new QVBoxLayout(tabObservacoes);
    mmObservacao = new TDBMemo(this, tabObservacoes, QStringLiteral("mmObservacao"));
    mmObservacao->setDataSource(&dsCliente);
    mmObservacao->setDataField(QStringLiteral("OBSERVACAO"));
    g->addWidget(mmObservacao);
  }
  FirstTabField = edtCgcMatriz;
}

TF_Entidade2_Cliente::~TF_Entidade2_Cliente() {
  if (F_Entidade2_Cliente == this)
    F_Entidade2_Cliente = nullptr;
}

// ------------------------------------------------------------------ the row

void TF_Entidade2_Cliente::depoisDeAbrir() {
  const auto& m = *F_Entidade2_Detalhe;
  const bool brasil = m.Q_ConfigZorda.fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat() == 55;
  const auto cfg = [&](const char* c) { return m.Q_ConfigZorda.fieldByName(QLatin1String(c)).asString(); };
  auto& cgc = qryCliente.fieldByName(QStringLiteral("CGC"));
  const int kind = m.rgTipoPessoa->ItemIndex();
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
  qryCliente.fieldByName(QStringLiteral("CGC_MATRIZ")).setEditMask(MASK_CNPJ);
  qryCliente.fieldByName(QStringLiteral("UF_COBRANCA")).setEditMask(QStringLiteral(">ll"));
  qryCliente.fieldByName(QStringLiteral("LIMITE_CREDITO")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
  qryCliente.fieldByName(QStringLiteral("LIMITE_CREDITO_AJUSTADO")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
  qryCliente.fieldByName(QStringLiteral("DESCONTO_VENDA_ECF")).setDisplayFormat(QStringLiteral("##0.00"));
}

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
  poe("QUEBRA_NOTA_ITENS", config("CALCULO_FATURAMENTO") == QLatin1String("METODO_C") ? 1 : 0);
  for (const char* c : {"BLOQUEIO_AUTOMATICO", "UTILIZA_PARAMETRO_EXPORTACAO", "STATUS_COMPRA", "FORMA_ANALISE_CREDITO"})
    poe(c, 1);
  for (const char* c : kZeros)
    poe(c, 0);
  const QDateTime oito(QDate(1899, 12, 30), QTime(8, 0));
  for (const char* c : {"COMPRA_SEG_HORARIO", "COMPRA_TER_HORARIO", "COMPRA_QUA_HORARIO", "COMPRA_QUI_HORARIO",
                        "COMPRA_SEX_HORARIO", "COMPRA_SAB_HORARIO"})
    poe(c, oito);
  if (vazioOuZero(ds.fieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA"))))
    poe("PERCENTUAL_MORA_DIARIA",
        valor(QStringLiteral("SELECT /*PRG#4358*/ PERCENTUAL_MORA_DIARIA FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
              {{"EMPRESA", RetornaEmpresa()}}));
  poe("DESCONTO_VENDA_ECF", 0);
}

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

void TF_Entidade2_Cliente::antesDeGravar(DataSet& ds) {
  const auto f = [&](const char* c) -> zorda::data::Field& { return ds.fieldByName(QLatin1String(c)); };
  const QString calculo = config("CALCULO_FATURAMENTO");
  // 1. A METODO_C company needs the sales region.
  if (calculo == QLatin1String("METODO_C")) {
    const QString regiao = f("SEQUENCIAL_REGIAO_VENDA").asString().trimmed();
    if (regiao.isEmpty() || regiao == QLatin1String("0"))
      recusa(t("É necessário incluir a região de venda"), TMsgDlgType::mtWarning);
  }
  // 2. The client type's key.
  if (!vazioOuZero(f("CODIGO_TIPO_CLIENTE"))) {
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
      f("TOTAL_ITENS_QUEBRA").setValue(0);
      recusa(t("O total de itens para quebra da Nota Fiscal não pode ultrapassar ") + limite.toString() + u'!',
             TMsgDlgType::mtWarning);
    }
  } else if (f("QUEBRA_NOTA_ITENS").asFloat() == 0 && totalItens > 0)
    f("TOTAL_ITENS_QUEBRA").setValue(0);
  // 5 and 6. The situation.
  if (vazio(f("CODIGO_SITUACAO")))
    recusa(t("Atenção! Informe o campo Situação na aba Dados Pessoais."), TMsgDlgType::mtError);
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
  if (!tipoCadastro.isEmpty()) {
    const QVariant id = valor(QStringLiteral("SELECT /*PRG#4358*/ ID_TIPO_CADASTRO FROM ZORDA_FIN.TIPO_CADASTRO WHERE CODIGO = :CODIGO"),
                              {{"CODIGO", tipoCadastro}});
    if (id.isNull())
      recusa(t("Tipo Cadastro não encontrado!"), TMsgDlgType::mtCustom, nullptr, edtTipoCadastro);
    if (f("ID_TIPO_CADASTRO").isNull() || f("ID_TIPO_CADASTRO").asFloat() != id.toDouble()) {
      const QVariant direito = valor(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_FIN.TIPO_CADASTRO_USUARIO U"
                                                    " JOIN ZORDA_FIN.TIPO_CADASTRO T ON T.ID_TIPO_CADASTRO = U.ID_TIPO_CADASTRO"
                                                    " WHERE T.CODIGO = :CODIGO AND U.USUARIO = :USUARIO"),
                                     {{"CODIGO", tipoCadastro}, {"USUARIO", RetornaUsuario()}});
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
    Query c(&DataModule_Library->Database1);
    c.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ CODIGO_CONTA_CONTABIL, ATIVA,"
                                   " ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) POSSUI_FILHOS"
                                   " FROM ZORDA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA"));
    c.paramByName(QStringLiteral("CONTA")).setValue(f("CONTA").value());
    c.open();
    if (c.isEmpty())
      recusa(t("Conta Contábil não cadastrada!"), TMsgDlgType::mtError, nullptr, edtConta);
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
  // 16. Freight is charged only under modalities 0 and 3.
  if (f("COBRAR_FRETE_VENDA").asFloat() == 1 && !vazioOuZero(f("CODIGO_MODALIDADE_FRETE")) &&
      f("CODIGO_MODALIDADE_FRETE").asFloat() != 3)
    recusa(t("Atenção! Só é permitido cobrar frete para as modalidades 0 e 3."), TMsgDlgType::mtWarning);
  // 17. The receiving hours, when the sales parameters ask for them.
  const QVariant obrigaHorario =
      valor(QStringLiteral("SELECT /*PRG#4358*/ NVL(OBRIGA_INF_HORARIO_RECEBIMENTO, 0) FROM ZORDA_VEN.PARAMETROS"
                           " WHERE CODIGO_EMPRESA = :EMPRESA"),
            {{"EMPRESA", RetornaEmpresa()}});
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
    for (const char* c : {"DIAS_VENCIMENTO_PERMITIDOS", "TIPO_DIAS_PERMITIDOS", "DIAS_SEMANA_PERMITIDOS"})
      f(c).clear();
  } else if (f("TIPO_DIAS_PERMITIDOS").asString() != QLatin1String("M")) {
    if (vazio(f("DIAS_SEMANA_PERMITIDOS")))
      recusa(t("É Necessário informar os dias da semana para o vencimento!"), TMsgDlgType::mtInformation);
    f("DIAS_VENCIMENTO_PERMITIDOS").clear();
  } else {
    if (vazio(f("DIAS_VENCIMENTO_PERMITIDOS")))
      recusa(t("É Necessário informar os dias de vencimento!"), TMsgDlgType::mtInformation);
    f("DIAS_SEMANA_PERMITIDOS").clear();
  }
}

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
  acao = zorda::data::UpdateAction::Abort;
}

// ------------------------------------------------------------------ save and close

bool TF_Entidade2_Cliente::ValidaCEPCobranca(const QString& CEP) {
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

bool TF_Entidade2_Cliente::ValidaCNPJMatriz() {
  const QString matriz = qryCliente.fieldByName(QStringLiteral("CGC_MATRIZ")).asString();
  if (qryCliente.fieldByName(QStringLiteral("TIPO_PESSOA")).asString() != QLatin1String("J") || matriz.trimmed().isEmpty())
    return true;
  const QString valido =
      valor(QStringLiteral("SELECT /*PRG#4370*/ zorda_mat.cnpj(:cnpj) valido FROM dual"), {{"cnpj", matriz}}).toString();
  if (valido == QLatin1String("N") || matriz == QLatin1String("99.999.999/9999-99")) {
    MessageDlg(t("CNPJ Matriz inválido! "), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

bool TF_Entidade2_Cliente::GravaDados() {
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  // 1. A new customer takes its entity's code.
  inserindoNovo = false;
  if (qryCliente.state() == DataSetState::Insert) {
    qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(m.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value());
    inserindoNovo = true;
  }
  // 2 and 3. The master data.
  F_Entidade2_Detalhe->PegaDadosEntidade(entidade_);
  if (qryCliente.state() != DataSetState::Edit && qryCliente.state() != DataSetState::Insert)
    qryCliente.edit();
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
    const double codigo = qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
    F_Entidade2_Detalhe->ConsultarDadosSefaz(entidade_.CGC, entidade_.UF, codigo, codigo, TTipoConsulta::Consulta);
  }
  // 9. The billing postal code.
  const QString cep = qryCliente.fieldByName(QStringLiteral("CEP_COBRANCA")).asString();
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
  if (F_Entidade2_Detalhe->Cep()->Consulta(cep) == 0)
    return true;
  if (qryCliente.fieldByName(QStringLiteral("TIPO_PESSOA")).asString() != QLatin1String("E")) {
    MessageDlg(t("CEP não encontrado!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

void TF_Entidade2_Cliente::B_GravaClick(TComponent*) {
  FSolicitouAlteracaoCredito = DBE_LimiteCliente->text() != FGuardaValorCredito;
  if (F_Entidade2_Detalhe->Q_ConfigZorda.fieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).asFloat() == 1 &&
      !ValidaCEPCobranca(edtCepCobranca->text())) {
    PageControl1->setActivePage(tsEnderecoCobranca);
    if (edtCepCobranca->isEnabled())
      edtCepCobranca->setFocus();
    return;
  }
  if (!ValidaCNPJMatriz() || !GravaDados())
    return;
  if (FSolicitouAlteracaoCredito)
    F_Entidade2_Detalhe->InsereLimiteCredito(qryCliente);
  setModalResult(mrOk);
}

void TF_Entidade2_Cliente::B_SairClick(TComponent*) { setModalResult(mrCancel); }

void TF_Entidade2_Cliente::B_NovoClick(TComponent*) {}

void TF_Entidade2_Cliente::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  PageControl1->setActivePage(tsDadosPessoais);
  MASK_CNPJ = config("mascara_cnpj");
  MASK_CPF = config("mascara_cpf");
  Contrato.Cria();
  FSolicitouAlteracaoCredito = false;
}

void TF_Entidade2_Cliente::FormShow(TComponent*) {
  PageControl1->setActivePage(tsDadosPessoais);
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  // The origin: a new row starts here with its defaults.
  if (qryCliente.fieldByName(QStringLiteral("ORIGEM")).asString().isEmpty() && !Contrato.Editando()) {
    qryCliente.edit();
    qryCliente.fieldByName(QStringLiteral("ORIGEM")).setValue(QStringLiteral("C"));
  }
  // The tabs that configuration, the company's business line and the point-of-sale set-up switch.
  TsDependentes->setTabVisible(config("CONTROLA_DEPENDENTE") == QLatin1String("1"));
  TsInformacoes->setTabVisible(config("CLIENTE_FORNECEDOR") == QLatin1String("1"));
  TbSCredito->setTabVisible(RetornaConfig(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1);
  TabPropriedade->setTabVisible(RetornaRamoAtividade(RetornaEmpresa().toDouble()) == QLatin1String("AGRI"));
  tabECF->setTabVisible(valor(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_PDV.PARAMETRO_EMPRESA"), {}).toInt() > 0);
  const bool municipal = m.fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString() == QLatin1String("J");
  lblInscricaoMunicipal->setVisible(municipal);
  edtInscricaoMunicipal->setVisible(municipal);
  // The entity's activity, over the origin's rule.
  Contrato.Mostra();
  if (!Contrato.Editando())
    qryCliente.edit();
  if (Contrato.EntidadeAtiva())
    B_Grava->setEnabled(false);
  FGuardaValorCredito = DBE_LimiteCliente->text();
}

void TF_Entidade2_Cliente::FormCloseQuery(TComponent*, bool& CanClose) {
  Contrato.FechaConsulta(CanClose, [this] { return GravaDados(); });
}

bool TF_Entidade2_Cliente::obrigacoesDeFechamento() {
  const QDateTime cadastro = F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("DATA_CADASTRO")).asDateTime();
  if (!cadastro.isValid() || cadastro <= QDateTime(QDate(2004, 1, 5), QTime(0, 0)))
    return true;
  Query tipo(&DataModule_Library->Database1);
  tipo.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ PROPRIETARIO, AGENTE_VENDA FROM ZORDA_FIN.TIPO_CADASTRO"
                                    " WHERE ID_TIPO_CADASTRO = :ID"));
  tipo.paramByName(QStringLiteral("ID")).setValue(qryCliente.fieldByName(QStringLiteral("ID_TIPO_CADASTRO")).value());
  tipo.open();
  if (tipo.fieldByName(QStringLiteral("PROPRIETARIO")).asFloat() != 1 && tipo.fieldByName(QStringLiteral("AGENTE_VENDA")).asFloat() != 1)
    return true;
  const QVariant codigo = qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
  if (qryCliente.fieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).asString().trimmed() != QLatin1String("14") &&
      valor(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_FIN.CLIENTE_PROPRIETARIO WHERE CODIGO_CLIENTE = :CODIGO"
                           " AND NVL(TO_CHAR(ID_CLIENTE_PROPRIETARIO), '0') <> '0'"),
            {{"CODIGO", codigo}})
              .toInt() == 0) {
    MessageDlg(t("É necessário incluir o proprietário"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  }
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
  if (!obrigacoesDeFechamento()) {
    Action = TCloseAction::caNone;
    setModalResult(mrNone);
    return;
  }
  DBE_LimiteCliente->setEnabled(false);
}

void TF_Entidade2_Cliente::FormDestroy(TComponent*) { F_Entidade2_Cliente = nullptr; }

}  // namespace zorda::entities
