/*
 * Builds and drives the dialog that ties one other document to the current inbound invoice:
 * another inbound invoice, an outbound one, a cattle receipt, a rancher's note or a freight
 * document. The controls are bound to the current row of q_DocumentosRelacionados, a dataset held
 * by the header form, so the handlers write into that row and put it in edit state first. FormShow
 * picks the tab from the dataset state, the keys in the row and tipo(). On a tab, a search stores
 * its answer in result and then calls the exit handler of the same field, which reads the document
 * from the database and fills the rest of the row. The snapshots taken on entry tell the exit
 * handlers whether something changed, and saving runs the pending exit logic before Grava.
 */
#include "purchasing/inbound/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using zorda::data::DataSetState;
using zorda::data::Field;

LibraryGlobal<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo> F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

namespace {

// Grey marks a field that can't be typed in, white one that can. Changing the enabled state of an
// editor doesn't change these colours, so code that locks or frees one sets the style as well.
const QString kCinza = QStringLiteral("background-color: #f0f0f0");
const QString kBranco = QStringLiteral("background-color: white");

// The list behind cbModelo. The numeric codes are what the row stores, and ModeloExit branches on
// 5, 6 and 7, so a change to a code here must be matched there and in the default of 4 that
// FormShow writes.
constexpr const char* kModelos = R"(SELECT 1 MODELO_DOCUMENTO_FISCAL, '1B - Nota Fiscal Avulsa' DESCRICAO FROM DUAL
UNION ALL SELECT 4, '04 - Nota Fiscal de Produtor' FROM DUAL
UNION ALL SELECT 5, '55 - Nota Fiscal Eletrônica' FROM DUAL
UNION ALL SELECT 6, '01 - Nota Fiscal Modelo 1' FROM DUAL
UNION ALL SELECT 7, 'GTA - Guia Trânsito Animal' FROM DUAL)";

// The partners (customers and suppliers) that have an inbound invoice, by CGC.
constexpr const char* kParceirosNE = R"(SELECT /*PRG #1754*/ C.RAZAO_SOCIAL "Razão Social", C.CGC "CNPJ", C.CODIGO_CLIENTE "Código"
FROM ZORDA_FIN.CLIENTE C WHERE EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE)
UNION ALL
SELECT F.RAZAO_SOCIAL, F.CGC, F.CODIGO_FORNECEDOR FROM ZORDA_MAT.FORNECEDOR F
WHERE EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR))";
// The same CGC may belong to a customer and a supplier. Column O ranks customers as 1 and
// suppliers as 2, and the caller reads just the first row, so the customer's name wins when both
// exist.
constexpr const char* kNomeParceiro = R"(SELECT NOME FROM (SELECT C.RAZAO_SOCIAL NOME, 1 O FROM ZORDA_FIN.CLIENTE C WHERE C.CGC = :CGC
UNION ALL SELECT F.RAZAO_SOCIAL, 2 FROM ZORDA_MAT.FORNECEDOR F WHERE F.CGC = :CGC) ORDER BY O)";
// The inbound invoices that may be related: of a customer or a supplier (of the CGC when given),
// neither cancelled nor denied, not the invoice itself and not related to it yet.
constexpr const char* kNotasEntrada = R"(SELECT /*PRG #1754*/ X.NOTA_ENTRADA "Número Documento", X.SERIE "Série", X.ESPECIE "Espécie",
  X.NOME "Fornecedor/Cliente", X.SEQUENCIAL_NOTA_ENTRADA "Sequencial", X.DATA_ENTRADA "Data" FROM (
  SELECT N.*, C.RAZAO_SOCIAL NOME, C.CGC FROM ZORDA_MAT.NOTA_ENTRADA N JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  UNION ALL
  SELECT N.*, F.RAZAO_SOCIAL, F.CGC FROM ZORDA_MAT.NOTA_ENTRADA N JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR) X
WHERE (:CGC IS NULL OR X.CGC = :CGC) AND NVL(X.SITUACAO, 'A') NOT IN ('R', 'C') AND X.SEQUENCIAL_NOTA_ENTRADA <> :NOTA
  AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                   AND D.NOTA_ENTRADA_RELACIONADA = X.SEQUENCIAL_NOTA_ENTRADA))";
// Turns a typed invoice number into its sequential key, under the same exclusions as the search
// list above: situation R or C, the invoice itself, and invoices already related. A number is
// matched together with the partner's CGC; if several invoices still fit, the ordering makes the
// lowest sequential come first, and that is the one the caller takes.
constexpr const char* kBuscaNota = R"(SELECT /*PRG #1754*/ X.SEQUENCIAL_NOTA_ENTRADA FROM (
  SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.SITUACAO, C.CGC FROM ZORDA_MAT.NOTA_ENTRADA N
    JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  UNION ALL
  SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.SITUACAO, F.CGC FROM ZORDA_MAT.NOTA_ENTRADA N
    JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR) X
WHERE X.NOTA_ENTRADA = :NUMERO AND X.CGC = :CGC AND NVL(X.SITUACAO, 'A') NOT IN ('R', 'C') AND X.SEQUENCIAL_NOTA_ENTRADA <> :NOTA
  AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                   AND D.NOTA_ENTRADA_RELACIONADA = X.SEQUENCIAL_NOTA_ENTRADA)
ORDER BY X.SEQUENCIAL_NOTA_ENTRADA)";
// Reads one invoice by its sequential key. An invoice may point to a customer or to a supplier, so
// both are outer joined and NVL takes the customer's data first. The access key comes from the
// electronic invoice and is null when there is none.
constexpr const char* kLeNotaEntrada = R"(SELECT /*PRG #1754*/ NVL(C.CGC, F.CGC) CGC, NVL(C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) NOME, N.NOTA_ENTRADA,
  N.SERIE, N.ESPECIE, NF.CHAVE_ACESSO, N.DATA_ENTRADA
FROM ZORDA_MAT.NOTA_ENTRADA N LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN ZORDA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA)";

// The two conditions that tie a shipping list R to the invoice's supplier :FORNECEDOR.
constexpr const char* kCondicaoRomaneio = R"((EXISTS (SELECT 1 FROM ZORDA_VEN.TRANSPORTADORA T JOIN ZORDA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = T.ID_ENTIDADE
           WHERE T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA AND F.CODIGO_FORNECEDOR = :FORNECEDOR)
  OR EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_SAIDA S JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE
               LEFT JOIN ZORDA_MAT.FORNECEDOR FC ON FC.ID_ENTIDADE = C.ID_ENTIDADE
              WHERE S.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND NVL(FC.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) = :FORNECEDOR)))";
// The outbound invoices that may be related, with or without a shipping list :ROMANEIO.
constexpr const char* kNotasSaida = R"(SELECT /*PRG #1754*/ S.NOTA_SAIDA "Número Documento", C.RAZAO_SOCIAL "Cliente",
  S.SEQUENCIAL_ROMANEIO "Romaneio", S.SERIE "Série", S.ESPECIE "Espécie", S.SEQUENCIAL_NOTA_SAIDA "Sequencial"
FROM ZORDA_MAT.NOTA_SAIDA S LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE
  LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO
  LEFT JOIN ZORDA_MAT.FORNECEDOR FC ON FC.ID_ENTIDADE = C.ID_ENTIDADE
WHERE NVL(S.SITUACAO, 'G') NOT IN ('R', 'C')
  AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                   AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA)
  AND ((:ROMANEIO IS NOT NULL AND (NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO OR S.SEQUENCIAL_ROMANEIO = :ROMANEIO))
    OR (:ROMANEIO IS NULL AND (NVL(FC.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) = :FORNECEDOR
        OR EXISTS (SELECT 1 FROM ZORDA_VEN.TRANSPORTADORA T JOIN ZORDA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = T.ID_ENTIDADE
                    WHERE T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA AND F.CODIGO_FORNECEDOR = :FORNECEDOR)))))";

}  // namespace

// Creates the controls, binds them to the header form's dataset and wires the handlers. cabecalho
// must not be null, since it is dereferenced here, and must outlive the dialog because the
// handlers keep reaching the row and the invoice through it.
TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TComponent* owner,
                                                                                                           TF_Nota_Entrada_Detalhe_Novo* cabecalho)
    : TF_DetailGrid5(owner, QStringLiteral("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo")), cabecalho_(cabecalho) {
  setCaption(QStringLiteral("Detalhes Documentos Relacionados"));
  resize(720, 300);
  // From here on the bound controls show and edit the header form's own row, not a copy, so a
  // change made in the dialog is already in that dataset before Grava runs.
  DS_Documentos.setDataSet(&cabecalho_->q_DocumentosRelacionados);
  auto* raiz = new QVBoxLayout(ClientArea);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  raiz->addWidget(PageControl1);
  TS_NotaEntrada = new TTabSheet(this, PageControl1, QStringLiteral("TS_NotaEntrada"), QStringLiteral("Nota Entrada"));
  TS_NotaSaida = new TTabSheet(this, PageControl1, QStringLiteral("TS_NotaSaida"), QStringLiteral("Nota Saída"));
  TS_RecebimentoGado = new TTabSheet(this, PageControl1, QStringLiteral("TS_RecebimentoGado"), QStringLiteral("Recebimento de Gado"));
  TS_NotaProdutor = new TTabSheet(this, PageControl1, QStringLiteral("TS_NotaProdutor"), QStringLiteral("Nota Fiscal Produtor"));
  TS_CTe = new TTabSheet(this, PageControl1, QStringLiteral("TS_CTe"), QStringLiteral("CT-e"));
  // Adds a caption and a bound editor side by side: the caption goes in column c and the editor in
  // c + 1. The caption is named "lbl" plus the editor's name, which the lookup of lblValorRateio
  // further down depends on.
  const auto edit = [this](TTabSheet* t, QGridLayout* g, const char* nome, const char* rotulo, const char* campo, int l, int c,
                           bool leitura = false) {
    g->addWidget(new TLabel(this, t, QStringLiteral("lbl") + QLatin1String(nome), QString::fromUtf8(rotulo)), l, c);
    auto* e = new TDBEdit(this, t, QLatin1String(nome));
    e->setDataSource(&DS_Documentos);
    e->setDataField(QLatin1String(campo));
    // A read-only editor shows what an exit handler has loaded from the database; the user can't
    // overwrite it.
    if (leitura) {
      e->setReadOnly(true);
      e->setStyleSheet(kCinza);
    }
    g->addWidget(e, l, c + 1);
    return e;
  };
  // A bound text without a caption, for names and dates that the handlers look up. It takes one
  // grid cell, unlike edit, which takes two.
  const auto texto = [this](TTabSheet* t, QGridLayout* g, const char* nome, const char* campo, int l, int c) {
    auto* x = new TDBText(this, t, QLatin1String(nome));
    x->setDataSource(&DS_Documentos);
    x->setDataField(QLatin1String(campo));
    g->addWidget(x, l, c);
    return x;
  };
  // Creates the search button without any action; liga connects it to a search later, once both
  // the editor and the button exist.
  const auto botao = [this](TTabSheet* t, QGridLayout* g, const char* nome, int l, int c) {
    auto* b = new TSpeedButton(this, t, QLatin1String(nome), QStringLiteral("..."));
    g->addWidget(b, l, c);
    return b;
  };
  {
    auto* g = new QGridLayout(TS_NotaEntrada);
    // On this tab CODIGO_FORNECEDOR holds the partner's CGC, not a supplier code, because the
    // partner may be a customer. The cattle tab binds the same field to a real supplier code,
    // which is one reason why a change of tab has to clear the row.
    edtParceiroNE = edit(TS_NotaEntrada, g, "edtParceiroNE", "Fornecedor/Cliente", "CODIGO_FORNECEDOR", 0, 0);
    btnParceiroNE = botao(TS_NotaEntrada, g, "btnParceiroNE", 0, 2);
    txtParceiroNE = texto(TS_NotaEntrada, g, "txtParceiroNE", "CLIENTE_FORNECEDOR", 0, 3);
    edtNumeroNE = edit(TS_NotaEntrada, g, "edtNumeroNE", "Nº Nota", "NUMERO_DOCUMENTO", 1, 0);
    btnNumeroNE = botao(TS_NotaEntrada, g, "btnNumeroNE", 1, 2);
    edtEspecieNE = edit(TS_NotaEntrada, g, "edtEspecieNE", "Espécie", "ESPECIE", 2, 0, true);
    // Column 2 puts this caption beside the previous pair: ESPECIE takes columns 0 and 1 of row 2,
    // and SERIE columns 2 and 3.
    edtSerieNE = edit(TS_NotaEntrada, g, "edtSerieNE", "Série", "SERIE", 2, 2, true);
    edtChaveNE = edit(TS_NotaEntrada, g, "edtChaveNE", "Chave de Acesso", "CHAVE_ACESSO", 3, 0, true);
    g->addWidget(new TLabel(this, TS_NotaEntrada, QStringLiteral("lblDataEntradaNE"), QStringLiteral("Data Entrada")), 4, 0);
    txtDataEntradaNE = texto(TS_NotaEntrada, g, "txtDataEntradaNE", "DATA_ENTRADA", 4, 1);
    edtValorRateio = edit(TS_NotaEntrada, g, "edtValorRateio", "Valor Rateio", "VALOR_RATEIO", 5, 0);
    // Finds the caption made inside edit by its composed name, "lbl" + "edtValorRateio". Renaming
    // the editor without changing this string would leave the pointer null, and FormShow
    // dereferences it for type NE.
    lblValorRateio = findChild<TLabel*>(QStringLiteral("lbledtValorRateio"));
  }
  {
    auto* g = new QGridLayout(TS_NotaSaida);
    edtRomaneio = edit(TS_NotaSaida, g, "edtRomaneio", "Romaneio", "SEQUENCIAL_ROMANEIO", 0, 0);
    btnRomaneio = botao(TS_NotaSaida, g, "btnRomaneio", 0, 2);
    edtNumeroNS = edit(TS_NotaSaida, g, "edtNumeroNS", "Nº Nota", "NUMERO_DOCUMENTO", 1, 0);
    btnNumeroNS = botao(TS_NotaSaida, g, "btnNumeroNS", 1, 2);
    txtClienteNS = texto(TS_NotaSaida, g, "txtClienteNS", "CLIENTE_FORNECEDOR", 1, 3);
    edtEspecieNS = edit(TS_NotaSaida, g, "edtEspecieNS", "Espécie", "ESPECIE", 2, 0, true);
    edtSerieNS = edit(TS_NotaSaida, g, "edtSerieNS", "Série", "SERIE", 2, 2, true);
    edtChaveNS = edit(TS_NotaSaida, g, "edtChaveNS", "Chave de Acesso", "CHAVE_ACESSO", 3, 0, true);
  }
  {
    auto* g = new QGridLayout(TS_RecebimentoGado);
    edtFornecedorRG = edit(TS_RecebimentoGado, g, "edtFornecedorRG", "Fornecedor", "CODIGO_FORNECEDOR", 0, 0);
    btnFornecedorRG = botao(TS_RecebimentoGado, g, "btnFornecedorRG", 0, 2);
    txtFornecedorRG = texto(TS_RecebimentoGado, g, "txtFornecedorRG", "DESCRICAO_FORNECEDOR", 0, 3);
    edtNotaRG = edit(TS_RecebimentoGado, g, "edtNotaRG", "Nota", "ID_NOTA_FISCAL_PRODUTOR", 1, 0);
    btnNotaRG = botao(TS_RecebimentoGado, g, "btnNotaRG", 1, 2);
    txtNotaRG = texto(TS_RecebimentoGado, g, "txtNotaRG", "DESCRICAO_NOTA", 1, 3);
    edtRecebimentoRG = edit(TS_RecebimentoGado, g, "edtRecebimentoRG", "Recebimento", "ID_RECEBIMENTO_GADO", 2, 0);
    btnRecebimentoRG = botao(TS_RecebimentoGado, g, "btnRecebimentoRG", 2, 2);
    edtSerieRG = edit(TS_RecebimentoGado, g, "edtSerieRG", "Série", "SERIE", 3, 0, true);
    edtValorRG = edit(TS_RecebimentoGado, g, "edtValorRG", "Valor", "VALOR_TOTAL", 3, 2, true);
    txtFreteRG = texto(TS_RecebimentoGado, g, "txtFreteRG", "VALOR_FRETE", 4, 1);
  }
  {
    auto* g = new QGridLayout(TS_NotaProdutor);
    g->addWidget(new TLabel(this, TS_NotaProdutor, QStringLiteral("lblModelo"), QStringLiteral("Modelo Documento Fiscal")), 0, 0);
    cbModelo = new TDBLookupComboBox(this, TS_NotaProdutor, QStringLiteral("cbModelo"));
    cbModelo->setDataSource(&DS_Documentos);
    cbModelo->setDataField(QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL"));
    // The combo shows DESCRICAO but stores the code of MODELO_DOCUMENTO_FISCAL in the row. Its
    // list stays unfilled until FormShow opens the query for a row of type NP.
    cbModelo->KeyField = QStringLiteral("MODELO_DOCUMENTO_FISCAL");
    cbModelo->ListField = QStringLiteral("DESCRICAO");
    cbModelo->setListSource(&DS_modeloDocumentoFiscal);
    g->addWidget(cbModelo, 0, 1, 1, 3);
    edtEspecieNP = edit(TS_NotaProdutor, g, "edtEspecieNP", "Espécie", "ESPECIE", 1, 0, true);
    // Unlike on the other tabs, the access key is not read-only here: nothing loads it from the
    // database, so it is typed. FormShow and ModeloExit decide whether the editor is enabled.
    edtChaveNP = edit(TS_NotaProdutor, g, "edtChaveNP", "Chave de Acesso", "CHAVE_ACESSO", 1, 2);
    edtNumeroNP = edit(TS_NotaProdutor, g, "edtNumeroNP", " Número", "NUMERO_DOCUMENTO", 2, 0);
    edtNumeroNP->setMaxLength(9);
    edtSerieNP = edit(TS_NotaProdutor, g, "edtSerieNP", "Série / Sub-Série", "SERIE", 2, 2);
    edtPecuarista = edit(TS_NotaProdutor, g, "edtPecuarista", "Pecuarista", "CODIGO_ENTIDADE", 3, 0);
    btnPecuarista = botao(TS_NotaProdutor, g, "btnPecuarista", 3, 2);
    btnPecuarista->setHint(QStringLiteral("Pesquisa Proprietários"));
    txtPecuarista = texto(TS_NotaProdutor, g, "txtPecuarista", "CLIENTE_FORNECEDOR", 3, 3);
    edtPropriedade = edit(TS_NotaProdutor, g, "edtPropriedade", "Propriedade Rural", "NP_ID_PROPRIEDADE_RURAL", 4, 0);
    btnPropriedade = botao(TS_NotaProdutor, g, "btnPropriedade", 4, 2);
    btnPropriedade->setHint(QStringLiteral("Pesquisa Propriedades Rurais"));
    txtPropriedade = texto(TS_NotaProdutor, g, "txtPropriedade", "DESC_PROPRIEDADE_RURAL", 4, 3);
    g->addWidget(new TLabel(this, TS_NotaProdutor, QStringLiteral("lblDataEmissaoNP"), QStringLiteral("Data Emissão")), 5, 0);
    edtDataEmissaoNP = new TDBDateEdit(this, TS_NotaProdutor, QStringLiteral("edtDataEmissaoNP"));
    edtDataEmissaoNP->setDataSource(&DS_Documentos);
    edtDataEmissaoNP->setDataField(QStringLiteral("DATA_EMISSAO"));
    g->addWidget(edtDataEmissaoNP, 5, 1);
  }
  {
    auto* g = new QGridLayout(TS_CTe);
    edtCTe = edit(TS_CTe, g, "edtCTe", "CT-e", "ID_CTE", 0, 0);
    btnCTe = botao(TS_CTe, g, "btnCTe", 0, 2);
    edtEspecieCT = edit(TS_CTe, g, "edtEspecieCT", "Espécie", "ESPECIE", 1, 0, true);
    edtSerieCT = edit(TS_CTe, g, "edtSerieCT", "Série", "SERIE", 1, 2, true);
    edtChaveCT = edit(TS_CTe, g, "edtChaveCT", "Chave de Acesso", "CHAVE_ACESSO", 2, 0, true);
    g->addWidget(new TLabel(this, TS_CTe, QStringLiteral("lblDataCT"), QStringLiteral("Data Emissão")), 3, 0);
    txtDataCT = texto(TS_CTe, g, "txtDataCT", "DATA_EMISSAO", 3, 1);
  }
  // The query gets its connection and text here but isn't opened; FormShow does that when type NP
  // needs it.
  Q_modeloDocumentoFiscal.setConnection(&zorda::framework::DataModule_Library->Database1);
  Q_modeloDocumentoFiscal.sql().setText(QString::fromUtf8(kModelos));
  // Searches (button or F3), entries and exits.
  const auto liga = [](TDBEdit* e, TSpeedButton* b, std::function<void()> pesquisa, std::function<void()> saida) {
    // The button runs the search directly. The functions are copied into the handlers, so they
    // stay valid after the constructor has returned.
    b->OnClick = [pesquisa](TComponent*) { pesquisa(); };
    // Key 114 is F3. It goes through the button and tests whether the button is enabled, so
    // disabling a search button also turns off the shortcut in its editor. FormShow relies on this
    // when it locks an existing row.
    e->OnKeyDown = [b](TComponent*, int& k, Qt::KeyboardModifiers) {
      if (k == 114 && b->isEnabled())
        b->Click();
    };
    e->OnExit = [saida](TComponent*) { saida(); };
  };
  liga(edtParceiroNE, btnParceiroNE, [this] { pesquisaParceiroNE(); }, [this] { ParceiroNEExit(); });
  liga(edtNumeroNE, btnNumeroNE, [this] { pesquisaNumeroNE(); }, [this] { NumeroNEExit(); });
  liga(edtRomaneio, btnRomaneio, [this] { pesquisaRomaneio(); }, [this] { RomaneioExit(); });
  // The false tells NumeroNSExit that the number was typed. The search calls the same method with
  // true, because it then has a key in result instead of a number in the editor.
  liga(edtNumeroNS, btnNumeroNS, [this] { pesquisaNumeroNS(); }, [this] { NumeroNSExit(false); });
  liga(edtFornecedorRG, btnFornecedorRG, [this] { pesquisaFornecedorRG(); }, [this] { FornecedorRGExit(); });
  liga(edtNotaRG, btnNotaRG, [this] { pesquisaNotaRG(); }, [this] { NotaRGExit(); });
  liga(edtRecebimentoRG, btnRecebimentoRG, [this] { pesquisaRecebimentoRG(); }, [this] { RecebimentoRGExit(); });
  liga(edtPecuarista, btnPecuarista, [this] { pesquisaPecuarista(); }, [this] { PecuaristaExit(); });
  liga(edtPropriedade, btnPropriedade, [this] { pesquisaPropriedade(); }, [this] { PropriedadeExit(); });
  liga(edtCTe, btnCTe, [this] { pesquisaCTe(); }, [this] { CTeExit(); });
  // Takes the snapshot that ParceiroNEExit compares with, so that passing through the field
  // without a change doesn't clear the invoice already loaded.
  edtParceiroNE->OnEnter = [this](TComponent*) {
    cgc_anterior = edtParceiroNE->Text();
    result = QVariant();
  };
  // Dropping result matters here: the partner search leaves a CGC in it, and NumeroNEExit skips
  // its lookup by number when result holds a value. Without the reset, the CGC would be taken for
  // an invoice key.
  edtNumeroNE->OnEnter = [this](TComponent*) {
    result = QVariant();
    seq_anterior = edtNumeroNE->Text();
  };
  edtRomaneio->OnEnter = [this](TComponent*) { rom_anterior = edtRomaneio->Text(); };
  // seq_anterior is shared by the number editors of the two invoice tabs and by the CT-e editor.
  // That works because each of them reloads it on entry.
  edtNumeroNS->OnEnter = [this](TComponent*) { seq_anterior = edtNumeroNS->Text(); };
  // A blank or non-numeric text converts to 0, which PecuaristaExit treats as no rancher.
  edtPecuarista->OnEnter = [this](TComponent*) { vPecuaristaOld = edtPecuarista->Text().toDouble(); };
  edtCTe->OnEnter = [this](TComponent*) { seq_anterior = edtCTe->Text(); };
  // Handled twice on purpose of effect: closing the list applies the choice at once, and leaving
  // the combo applies a change made without opening it. Running ModeloExit again for the same
  // model gives the same species.
  cbModelo->OnCloseUp = [this](TComponent*) { ModeloExit(); };
  cbModelo->OnExit = [this](TComponent*) { ModeloExit(); };
  // A switch made by the user clears what was entered for the former kind of document. While the
  // code itself switches tabs, trocandoAba_ is true, and the row must survive.
  PageControl1->OnChange = [this](TComponent*) {
    if (!trocandoAba_)
      limparCampos();
  };
}

// Gives access to a field of the related-document row by name. The method is const, yet the field
// can be written, because the dataset lies behind a pointer and isn't part of this object. Call
// editaLinha before writing.
Field& TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::campo(const char* nome) const {
  return cabecalho_->q_DocumentosRelacionados.fieldByName(QLatin1String(nome));
}

// Gives access to a field of the inbound invoice being edited, as opposed to the related document.
// The code here just reads through it, to exclude the invoice from its own lists and to filter by
// its partner.
Field& TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::campoNota(const char* nome) const {
  return cabecalho_->MainTable->fieldByName(QLatin1String(nome));
}

// The kind of document the header form is asking for. FormShow knows NE, NS, RG, CT and NP; with
// another value, the tabs chosen from the row's state stay as they are.
QString TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::tipo() const { return cabecalho_->tipoDocumentos(); }

// Takes the date from the editor instead of the DATA_EMISSAO field, so the answer is what the
// control shows.
QDate TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::dataEmissao() const { return edtDataEmissaoNP->Date(); }

// Puts the row in edit state, unless it is already being edited or inserted. A row being inserted
// is left alone, since FormShow and PecuaristaExit treat the Insert state differently from Edit.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::editaLinha() {
  zorda::data::Query& q = cabecalho_->q_DocumentosRelacionados;
  if (q.state() != DataSetState::Edit && q.state() != DataSetState::Insert)
    q.edit();
}

// Opens the global search and returns the value of the chosen row in column coluna, counted from
// 1. For the inbound invoices coluna is 5, so the answer is "Sequencial" and not the visible
// number in column 1. The value is also kept in result, from which NumeroNEExit and NumeroNSExit
// take it. Callers pass the returned value to consulta::escolhido before they use it.
QVariant TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pesquisa(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores,
                                                                      int coluna) {
  // Without a search form the caller gets an empty value and behaves as if nothing had been
  // chosen; result keeps what it held before.
  if (!zorda::framework::F_PesquisaGlobal2)
    return {};
  result = zorda::framework::F_PesquisaGlobal2->Open(sql, valores, coluna, 1, 1, zorda::framework::pgWordSearch);
  return result;
}

// Leaves one tab visible and makes it active, without clearing the row.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::mostraSo(TTabSheet* aba) {
  // Hiding pages and changing the active one can fire OnChange, whose handler would empty the row
  // just loaded. The flag holds it back.
  trocandoAba_ = true;
  for (TTabSheet* t : {TS_NotaEntrada, TS_NotaSaida, TS_RecebimentoGado, TS_NotaProdutor, TS_CTe})
    PageControl1->setPageVisible(t, t == aba);
  PageControl1->setActivePage(aba);
  // The flag is false on return, even if the caller had set it. A caller that goes on switching
  // tabs must set it again, as FormShow does for a new row.
  trocandoAba_ = false;
}

// Empties what the tabs share, since one column serves several of them: NUMERO_DOCUMENTO, for
// instance, is bound on three tabs. Left in place, a number typed on one tab would show up on the
// next.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::limparCampos() {
  editaLinha();
  for (const char* c : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR", "SERIE", "CHAVE_ACESSO",
                        "ESPECIE", "ID_RECEBIMENTO_GADO", "DESCRICAO_FORNECEDOR", "DESCRICAO_NOTA", "VALOR_FRETE", "CLIENTE_FORNECEDOR",
                        "DATA_ENTRADA", "ID_CTE"})
    consulta::limpa(campo(c));
  // The two related keys live outside the row's bound fields, so they need their own reset;
  // otherwise the key of an invoice picked on one tab would outlast the switch to another.
  nota_entrada_relacionada = QVariant();
  nota_saida_relacionada = QVariant();
}

// Prepares the dialog for the current row in five steps: hide the tabs, choose by the keys of an
// existing row, or open a new row with empty fields, then let tipo() narrow the choice, and last
// pick the field to focus. B_NovoClick calls it again for each further row, so it also has to undo
// the locks of an earlier showing.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormShow(TComponent* Sender) {
  zorda::data::Query& q = cabecalho_->q_DocumentosRelacionados;
  trocandoAba_ = true;
  // 1.
  for (TTabSheet* t : {TS_NotaEntrada, TS_NotaSaida, TS_RecebimentoGado, TS_NotaProdutor, TS_CTe})
    PageControl1->setPageVisible(t, false);
  // Locks or frees a group of controls together. The colour is applied to line editors alone; the
  // search buttons in the same list keep their look.
  const auto trava = [](std::initializer_list<QWidget*> ws, bool livre) {
    for (QWidget* w : ws) {
      w->setEnabled(livre);
      if (qobject_cast<QLineEdit*>(w))
        w->setStyleSheet(livre ? kBranco : kCinza);
    }
  };
  // A foreign key counts as missing when it is null and also when it is 0, as both occur in the
  // row.
  const auto vazio = [this](const char* c) { return campo(c).isNull() || campo(c).asFloat() == 0; };
  if (q.state() == DataSetState::Edit) {
    // 2.
    const bool produtor = !vazio("ID_NOTA_FISCAL_PRODUTOR"), entrada = !vazio("NOTA_ENTRADA_RELACIONADA"), saida = !vazio("NOTA_SAIDA_RELACIONADA");
    // An existing row is recognised by the single key it carries. With NOTA_SAIDA_RELACIONADA =
    // 812 and the other two null or 0, the first test fails and the second shows the outbound tab.
    // If no key or more than one is filled, just the NP test at the end can still match.
    if (produtor && !entrada && !saida) {
      mostraSo(TS_RecebimentoGado);
      B_Grava->setEnabled(true);
      B_Novo->setEnabled(true);
    } else if (saida && !produtor && !entrada) {
      mostraSo(TS_NotaSaida);
      // A related outbound invoice can be looked at but not exchanged: both save buttons and the
      // fields that choose the invoice are off.
      B_Grava->setEnabled(false);
      B_Novo->setEnabled(false);
      trava({edtRomaneio, edtNumeroNS, btnRomaneio, btnNumeroNS}, false);
    } else if (entrada && !produtor && !saida) {
      mostraSo(TS_NotaEntrada);
      B_Novo->setEnabled(false);
      // Partner and number are fixed for an existing relation, but edtValorRateio is left out of
      // the list, so this step doesn't lock the apportioned value.
      trava({edtParceiroNE, edtNumeroNE, btnParceiroNE, btnNumeroNE}, false);
      // The key is taken from the row because the user can't choose the invoice again here, and so
      // no search supplies it.
      nota_entrada_relacionada = campo("NOTA_ENTRADA_RELACIONADA").value();
    } else if (tipo() == QLatin1String("NP")) {
      mostraSo(TS_NotaProdutor);
      B_Grava->setEnabled(true);
      B_Novo->setEnabled(true);
    }
  } else {
    // 3.
    trocandoAba_ = true;
    for (TTabSheet* t : {TS_NotaEntrada, TS_NotaSaida, TS_RecebimentoGado})
      PageControl1->setPageVisible(t, true);
    PageControl1->setActivePage(TS_NotaEntrada);
    B_Grava->setEnabled(true);
    B_Novo->setEnabled(true);
    // Frees what showing an existing row may have locked, since the same controls are reused from
    // one showing to the next.
    trava({edtRomaneio, edtNumeroNS, edtParceiroNE, edtNumeroNE, edtValorRateio, btnRomaneio, btnNumeroNS, btnParceiroNE, btnNumeroNE}, true);
    editaLinha();
    for (const char* c : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR", "SERIE", "CHAVE_ACESSO"})
      consulta::limpa(campo(c));
    // A row of type NP keeps its species at this point. The fourth step either replaces it with
    // NFP, when inserting, or reads it to decide whether the access key may be typed.
    if (tipo() != QLatin1String("NP"))
      consulta::limpa(campo("ESPECIE"));
  }
  // 4.
  const QString t = tipo();
  if (t == QLatin1String("NE")) {
    mostraSo(TS_NotaEntrada);
    // The apportioned value can be entered only if the invoice has RATEIO_MANUAL set to "1";
    // otherwise caption and editor are both hidden.
    const bool manual = campoNota("RATEIO_MANUAL").asString() == QLatin1String("1");
    lblValorRateio->setVisible(manual);
    edtValorRateio->setVisible(manual);
  } else if (t == QLatin1String("NS")) {
    mostraSo(TS_NotaSaida);
  } else if (t == QLatin1String("RG")) {
    mostraSo(TS_RecebimentoGado);
  } else if (t == QLatin1String("CT")) {
    mostraSo(TS_CTe);
  } else if (t == QLatin1String("NP")) {
    mostraSo(TS_NotaProdutor);
    // Closing first makes open run the query again, and refreshList must come after it so that the
    // combo finds the rows.
    Q_modeloDocumentoFiscal.close();
    Q_modeloDocumentoFiscal.open();
    cbModelo->refreshList();
    // With 0 as the former rancher, the first valid code entered counts as a change, so
    // PecuaristaExit goes on to propose a property.
    vPecuaristaOld = 0;
    editaLinha();
    if (q.state() == DataSetState::Insert) {
      // A new note starts with the date given by RetornaDataServidor. The empty QTime becomes
      // midnight, so the field carries no time of day.
      campo("DATA_EMISSAO").setValue(QDateTime(zorda::framework::RetornaDataServidor().date(), QTime()));
      // Model 4, species NFP and a disabled access key belong together: it is the state ModeloExit
      // would produce for model 4. Changing one of the defaults means changing the others.
      campo("NP_MODELO_DOCUMENTO_FISCAL").setAsFloat(4);
      campo("ESPECIE").setAsString(QStringLiteral("NFP"));
      edtChaveNP->setEnabled(false);
    } else {
      // For an existing note the species stands in for the model: NFe is what ModeloExit writes
      // for model 5, the one model with an access key to type.
      edtChaveNP->setEnabled(campo("ESPECIE").asString() == QLatin1String("NFe"));
    }
  }
  trocandoAba_ = false;
  // 5.
  for (auto [aba, campoFoco] : {std::pair<TTabSheet*, QWidget*>{TS_NotaEntrada, edtParceiroNE}, {TS_NotaSaida, edtRomaneio},
                                {TS_RecebimentoGado, edtFornecedorRG}})
    if (aba->TabVisible() && campoFoco->isEnabled())
      FirstTabField = campoFoco;
  // Runs after the tabs and FirstTabField are settled. The loop above sets FirstTabField just for
  // a visible tab with an enabled first field, so a locked row, the producer tab and the CT-e tab
  // leave it unchanged.
  TF_DetailGrid5::FormShow(Sender);
}

// ---- "Nota Entrada"

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pesquisaParceiroNE() {
  // Column 2 is the CGC, which is what this tab stores in CODIGO_FORNECEDOR. A cancelled search
  // leaves row and editor untouched, unlike the invoice search below, which clears the number.
  const QVariant v = pesquisa(QString::fromUtf8(kParceirosNE), {}, 2);
  if (!consulta::escolhido(v))
    return;
  editaLinha();
  campo("CODIGO_FORNECEDOR").setValue(v);
  // ParceiroNEExit reads the editor's text and not the field, so the text must be in place before
  // the call.
  edtParceiroNE->setText(v.toString());
  ParceiroNEExit();
}

// Reacts to a new CGC by dropping the invoice shown for the former partner and looking up the new
// name. Blanks around the text don't count as a change.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::ParceiroNEExit() {
  const QString cgc = edtParceiroNE->Text().trimmed();
  if (cgc == cgc_anterior.trimmed())
    return;
  // Moving the snapshot along keeps a second exit with the same CGC, for example while saving,
  // from clearing an invoice chosen in the meantime.
  cgc_anterior = cgc;
  editaLinha();
  for (const char* c : {"CLIENTE_FORNECEDOR", "NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"})
    consulta::limpa(campo(c));
  // An emptied editor is stored as null, not as an empty text.
  campo("CODIGO_FORNECEDOR").setValue(cgc.isEmpty() ? QVariant() : QVariant(cgc));
  if (cgc.isEmpty())
    return;
  auto q = consulta::abre(kNomeParceiro, {{"CGC", cgc}});
  // An unknown CGC gives no message: the name was cleared above and stays blank, while the typed
  // CGC remains in the row.
  if (!q->isEmpty())
    campo("CLIENTE_FORNECEDOR").setValue(q->field(0).value());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pesquisaNumeroNE() {
  const QString cgc = edtParceiroNE->Text().trimmed();
  // An empty CGC is sent as null, which switches off the partner filter in kNotasEntrada and lists
  // invoices of every partner. NOTA keeps the current invoice, and those already related to it,
  // out of the list. Column 5 returns the sequential key.
  const QVariant v = pesquisa(QString::fromUtf8(kNotasEntrada),
                              {{QStringLiteral("CGC"), cgc.isEmpty() ? QVariant() : QVariant(cgc)},
                               {QStringLiteral("NOTA"), campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}},
                              5);
  editaLinha();
  if (!consulta::escolhido(v)) {
    consulta::limpa(campo("NUMERO_DOCUMENTO"));
    return;
  }
  // Guarantees that NumeroNEExit sees a change. Say the search returns key 50231: the editor
  // briefly shows 50231, which differs from the empty snapshot, so the invoice is read and
  // NUMERO_DOCUMENTO is then replaced by its real number, say 1187.
  seq_anterior.clear();
  campo("NUMERO_DOCUMENTO").setValue(v);
  edtNumeroNE->setText(v.toString());
  NumeroNEExit();
}

// Serves both a typed number and a search. With a search, result already holds the key; with
// typing, the key is looked up from number and CGC. Then, if the text has changed, the invoice is
// read and the row filled.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::NumeroNEExit() {
  const QString texto = edtNumeroNE->Text().trimmed();
  bool numero = false;
  // Only the success flag matters; the value is dropped. "1187" passes, while an empty text or
  // "12A" doesn't, and then no lookup by number is made.
  texto.toLongLong(&numero);
  // 1.
  if ((!result.isValid() || result.isNull()) && numero) {
    auto q = consulta::abre(kBuscaNota, {{"NUMERO", texto}, {"CGC", edtParceiroNE->Text().trimmed()},
                                         {"NOTA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}});
    if (!q->isEmpty())
      result = q->field(0).value();
  }
  // 2.
  if (texto == seq_anterior.trimmed())
    return;
  seq_anterior = texto;
  // Taken over even when it is empty: if a new number has no match, the key of the former invoice
  // must not stay behind. The details are then cleared below, while the typed number remains.
  nota_entrada_relacionada = result;
  editaLinha();
  if (consulta::escolhido(nota_entrada_relacionada)) {
    auto n = consulta::abre(kLeNotaEntrada, {{"NOTA", nota_entrada_relacionada}});
    if (n->isEmpty())
      return;
    // The partner is overwritten from the invoice, because the search may have run without a CGC
    // and returned an invoice of any partner.
    campo("CODIGO_FORNECEDOR").setValue(n->fieldByName(QStringLiteral("CGC")).value());
    campo("CLIENTE_FORNECEDOR").setValue(n->fieldByName(QStringLiteral("NOME")).value());
    campo("NUMERO_DOCUMENTO").setValue(n->fieldByName(QStringLiteral("NOTA_ENTRADA")).value());
    campo("SERIE").setValue(n->fieldByName(QStringLiteral("SERIE")).value());
    campo("ESPECIE").setValue(n->fieldByName(QStringLiteral("ESPECIE")).value());
    campo("CHAVE_ACESSO").setValue(n->fieldByName(QStringLiteral("CHAVE_ACESSO")).value());
    campo("DATA_ENTRADA").setValue(n->fieldByName(QStringLiteral("DATA_ENTRADA")).value());
    // Both snapshots now match what was written into the row. Otherwise a further exit, without a
    // new entry in between, would compare 1187 with the key 50231, or the new CGC with the old
    // one, and treat the loaded values as a change by the user.
    seq_anterior = campo("NUMERO_DOCUMENTO").asString();
    cgc_anterior = campo("CODIGO_FORNECEDOR").asString();
  } else {
    for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"})
      consulta::limpa(campo(c));
  }
}

// ---- "Nota Saída"

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pesquisaRomaneio() {
  // Lists shipping lists tied to the invoice's supplier, either as carrier or through an outbound
  // invoice on the list, newest first. RomaneioExit applies the same condition to typed numbers,
  // so search and typing accept the same lists.
  const QVariant v = pesquisa(QStringLiteral("SELECT /*PRG #1754*/ R.SEQUENCIAL_ROMANEIO \"Romaneio\", TRUNC(R.DATA) \"Data\","
                                             " R.PLACA_VEICULO || ' / ' || R.UF_PLACA \"Placa / U.F.\" FROM ZORDA_VEN.ROMANEIO R WHERE ") +
                                  QLatin1String(kCondicaoRomaneio) + QStringLiteral(" ORDER BY R.DATA DESC"),
                              {{QStringLiteral("FORNECEDOR"), campoNota("CODIGO_FORNECEDOR").value()}}, 1);
  editaLinha();
  if (!consulta::escolhido(v)) {
    consulta::limpa(campo("SEQUENCIAL_ROMANEIO"));
    return;
  }
  campo("SEQUENCIAL_ROMANEIO").setValue(v);
  edtRomaneio->setText(v.toString());
  RomaneioExit();
}

// Checks the shipping list whenever one is present, even if it hasn't changed, and afterwards
// drops the chosen outbound invoice if the list is a different one.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::RomaneioExit() {
  const QString romaneio = edtRomaneio->Text().trimmed();
  editaLinha();
  if (!romaneio.isEmpty()) {
    campo("SEQUENCIAL_ROMANEIO").setValue(romaneio);
    // One query answers two questions: whether the shipping list exists and whether it is tied to
    // the supplier. An empty result means that one of the two failed, and the same message covers
    // both.
    if (consulta::abre((QStringLiteral("SELECT /*PRG #1754*/ 1 FROM ZORDA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO AND ") +
                        QLatin1String(kCondicaoRomaneio))
                           .toUtf8()
                           .constData(),
                       {{"ROMANEIO", romaneio}, {"FORNECEDOR", campoNota("CODIGO_FORNECEDOR").value()}})
            ->isEmpty()) {
      MessageDlg(QStringLiteral("O Romaneio informado não foi transportado pela transportadora informada na nota \rou não possue nenhum nota "
                                "saída para o fornecedor informado na nota! Por Favor verifique!"),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      consulta::limpa(campo("SEQUENCIAL_ROMANEIO"));
      // Focus is requested only when the editor can take it; while saving, it may be hidden behind
      // another tab or locked.
      if (edtRomaneio->isEnabled() && edtRomaneio->isVisible())
        edtRomaneio->setFocus();
      Abort();
    }
  }
  // The invoice was picked from the former shipping list, so a new list makes it obsolete.
  // Emptying the editor counts as a change too.
  if (romaneio != rom_anterior.trimmed()) {
    rom_anterior = romaneio;
    for (const char* c : {"NUMERO_DOCUMENTO", "CLIENTE_FORNECEDOR", "SERIE", "ESPECIE"})
      consulta::limpa(campo(c));
    nota_saida_relacionada = QVariant();
  }
}

// Offers the outbound invoices of the shipping list, or, if none is given, those tied to the
// supplier. The empty text must go in as null because kNotasSaida chooses between these two
// branches with IS NULL.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pesquisaNumeroNS() {
  const QString romaneio = edtRomaneio->Text().trimmed();
  const QVariant v = pesquisa(QString::fromUtf8(kNotasSaida),
                              {{QStringLiteral("NOTA"), campoNota("SEQUENCIAL_NOTA_ENTRADA").value()},
                               {QStringLiteral("ROMANEIO"), romaneio.isEmpty() ? QVariant() : QVariant(romaneio)},
                               {QStringLiteral("FORNECEDOR"), campoNota("CODIGO_FORNECEDOR").value()}},
                              6);
  editaLinha();
  if (!consulta::escolhido(v)) {
    consulta::limpa(campo("NUMERO_DOCUMENTO"));
    return;
  }
  // Neither field nor editor gets the chosen value, as it is the sequential key from column 6 and
  // not an invoice number. NumeroNSExit picks it up from result.
  NumeroNSExit(true);
}

// Loads an outbound invoice either by key or by number. With daPesquisa the value 7781 is compared
// with SEQUENCIAL_NOTA_SAIDA; typed into the editor, 7781 is compared with NOTA_SAIDA. The change
// test is skipped after a search, since the editor still shows the old text.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::NumeroNSExit(bool daPesquisa) {
  const QString texto = edtNumeroNS->Text().trimmed();
  if (!daPesquisa && texto == seq_anterior.trimmed())
    return;
  editaLinha();
  const QVariant chave = daPesquisa ? result : (texto.isEmpty() ? QVariant() : QVariant(texto));
  if (!consulta::escolhido(chave)) {
    for (const char* c : {"SERIE", "ESPECIE", "CLIENTE_FORNECEDOR"})
      consulta::limpa(campo(c));
    return;
  }
  const QString romaneio = edtRomaneio->Text().trimmed();
  QString sql = QStringLiteral("SELECT /*PRG #1754*/ S.SEQUENCIAL_NOTA_SAIDA, S.SEQUENCIAL_ROMANEIO, S.NOTA_SAIDA, S.SERIE, S.ESPECIE,"
                               " NF.CHAVE_ACESSO, C.RAZAO_SOCIAL FROM ZORDA_MAT.NOTA_SAIDA S"
                               " LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE"
                               " LEFT JOIN ZORDA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL"
                               " LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO WHERE ") +
                (daPesquisa ? QStringLiteral("S.SEQUENCIAL_NOTA_SAIDA = :CHAVE") : QStringLiteral("S.NOTA_SAIDA = :CHAVE"));
  // A shipping list may belong to a master list. If list 31 has master 30, an invoice on list 31
  // is found with 30, through the NVL, and also with 31, through the second comparison. Without a
  // shipping list, the supplier condition takes the place of this filter.
  if (!romaneio.isEmpty())
    sql += QStringLiteral(" AND (NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO OR S.SEQUENCIAL_ROMANEIO = :ROMANEIO)");
  else
    sql += QStringLiteral(" AND ") + QLatin1String(kCondicaoRomaneio);
  auto q = zorda::framework::novaQuery(sql);
  q->paramByName(QStringLiteral("CHAVE")).setValue(chave);
  // The SQL contains ROMANEIO or FORNECEDOR, never both, so this test must stay the same as the
  // one that built the text.
  if (!romaneio.isEmpty())
    q->paramByName(QStringLiteral("ROMANEIO")).setValue(romaneio);
  else
    q->paramByName(QStringLiteral("FORNECEDOR")).setValue(campoNota("CODIGO_FORNECEDOR").value());
  q->open();
  if (q->isEmpty())
    return;
  nota_saida_relacionada = q->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value();
  // The invoice brings its own shipping list, which may fill an empty field or replace a master
  // list by the list the invoice is really on.
  campo("SEQUENCIAL_ROMANEIO").setValue(q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).value());
  campo("NUMERO_DOCUMENTO").setValue(q->fieldByName(QStringLiteral("NOTA_SAIDA")).value());
  campo("SERIE").setValue(q->fieldByName(QStringLiteral("SERIE")).value());
  campo("ESPECIE").setValue(q->fieldByName(QStringLiteral("ESPECIE")).value());
  campo("CHAVE_ACESSO").setValue(q->fieldByName(QStringLiteral("CHAVE_ACESSO")).value());
  campo("CLIENTE_FORNECEDOR").setValue(q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
  seq_anterior = campo("NUMERO_DOCUMENTO").asString();
  // Matches the snapshot to the list just written. With an empty list before and 31 from the
  // invoice, RomaneioExit would otherwise see a change from nothing to 31 and clear the invoice
  // that has just been loaded.
  rom_anterior = campo("SEQUENCIAL_ROMANEIO").asString();
}

// ---- "Recebimento de Gado"

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pesquisaFornecedorRG() {
  // The extra row with code 0 stands for all suppliers; the exit handler and the note search read
  // 0 the same way.
  const QVariant v = pesquisa(QStringLiteral("SELECT * FROM (SELECT 0 \"Código\", '<Todos>' \"Razão Social\", ' ' \"Fantasia\" FROM DUAL"
                                             " UNION ALL SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, F.NOME_FANTASIA FROM ZORDA_MAT.FORNECEDOR F)"
                                             " ORDER BY 1"),
                              {}, 1);
  editaLinha();
  // Unlike the partner, rancher and property searches, a cancelled supplier search clears the field.
  if (!consulta::escolhido(v)) {
    consulta::limpa(campo("CODIGO_FORNECEDOR"));
    return;
  }
  campo("CODIGO_FORNECEDOR").setValue(v);
  edtFornecedorRG->setText(v.toString());
  FornecedorRGExit();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FornecedorRGExit() {
  editaLinha();
  const QString codigo = edtFornecedorRG->Text().trimmed();
  if (codigo.isEmpty() || codigo.toDouble() == 0) {
    campo("CODIGO_FORNECEDOR").setAsString(QStringLiteral("0"));
    campo("DESCRICAO_FORNECEDOR").setAsString(QStringLiteral("<Todos>"));
    return;
  }
  campo("CODIGO_FORNECEDOR").setAsString(codigo);
  campo("DESCRICAO_FORNECEDOR").setValue(zorda::framework::RetornaValor(QStringLiteral("ZORDA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                                                        QStringLiteral("CODIGO_FORNECEDOR"), QString(), codigo));
}

// Lists producer notes whose purchase order has freight type C and at least one cattle receipt,
// leaving out those already related to this invoice. A supplier and a receipt narrow the list when
// given: an empty supplier converts to 0, which the query reads as no filter, and an empty receipt
// is sent as null for the same effect.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pesquisaNotaRG() {
  const QString fornecedor = edtFornecedorRG->Text().trimmed();
  const QString recebimento = edtRecebimentoRG->Text().trimmed();
  const QVariant v = pesquisa(
      QStringLiteral(
          "SELECT /*PRG #1754*/ P.ID_NOTA_FISCAL_PRODUTOR \"Código\", P.NUMERO_NOTA \"Número\", TRUNC(P.DATA_EMISSAO) \"Data\", P.ESPECIE \"Espécie\""
          " FROM ZORDA_PEC.NOTA_FISCAL_PRODUTOR P JOIN ZORDA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO"
          " WHERE O.TIPO_FRETE = 'C' AND EXISTS (SELECT 1 FROM ZORDA_PEC.RECEBIMENTO_GADO R WHERE R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO"
          "   AND (:RECEBIMENTO IS NULL OR R.ID_RECEBIMENTO_GADO = :RECEBIMENTO))"
          " AND (NVL(:FORNECEDOR, 0) = 0 OR P.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM ZORDA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR))"
          " AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
          "   AND D.ID_NOTA_FISCAL_PRODUTOR = P.ID_NOTA_FISCAL_PRODUTOR) ORDER BY P.DATA_EMISSAO DESC"),
      {{QStringLiteral("FORNECEDOR"), fornecedor.toDouble()},
       {QStringLiteral("RECEBIMENTO"), recebimento.isEmpty() ? QVariant() : QVariant(recebimento)},
       {QStringLiteral("NOTA"), campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}},
      1);
  editaLinha();
  if (!consulta::escolhido(v)) {
    consulta::limpa(campo("ID_NOTA_FISCAL_PRODUTOR"));
    return;
  }
  campo("ID_NOTA_FISCAL_PRODUTOR").setValue(v);
  edtNotaRG->setText(v.toString());
  NotaRGExit();
}

// Fills the row from the producer note. The receipt hangs on the purchase order and not on the
// note, so the query goes through ID_ORDEM_COMPRA_GADO and takes the lowest receipt id of that
// order. An empty or unknown note leaves the row as it is.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::NotaRGExit() {
  const QString nota = edtNotaRG->Text().trimmed();
  if (nota.isEmpty())
    return;
  auto q = consulta::abre(R"(SELECT /*PRG #1754*/ P.ID_NOTA_FISCAL_PRODUTOR, P.NUMERO_NOTA, P.DATA_EMISSAO, P.SERIE, NVL(P.VALOR_TOTAL, 0) VALOR_TOTAL,
  (SELECT MIN(R.ID_RECEBIMENTO_GADO) FROM ZORDA_PEC.RECEBIMENTO_GADO R WHERE R.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO) RECEBIMENTO
FROM ZORDA_PEC.NOTA_FISCAL_PRODUTOR P WHERE P.ID_NOTA_FISCAL_PRODUTOR = :NOTA)",
                          {{"NOTA", nota}});
  if (q->isEmpty())
    return;
  editaLinha();
  campo("ID_NOTA_FISCAL_PRODUTOR").setValue(q->fieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).value());
  campo("DESCRICAO_NOTA").setAsString(q->fieldByName(QStringLiteral("NUMERO_NOTA")).asString() + QStringLiteral(" - ") +
                                      q->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().toString(QStringLiteral("dd/MM/yyyy")));
  campo("SERIE").setValue(q->fieldByName(QStringLiteral("SERIE")).value());
  campo("VALOR_TOTAL").setValue(q->fieldByName(QStringLiteral("VALOR_TOTAL")).value());
  const QVariant recebimento = q->fieldByName(QStringLiteral("RECEBIMENTO")).value();
  // Freight is that of the receipt found above, and 0 when the order has none. The NVL turns a
  // receipt without freight into 0 as well.
  campo("VALOR_FRETE").setValue(
      recebimento.isNull() ? QVariant(0)
                           : consulta::abre("SELECT NVL(VALOR_FRETE, 0) FROM ZORDA_PEC.RECEBIMENTO_GADO WHERE ID_RECEBIMENTO_GADO = :R",
                                            {{"R", recebimento}})
                                 ->field(0)
                                 .value());
  // A receipt the user has already entered is kept; the one found here just fills an empty field.
  if (edtRecebimentoRG->Text().trimmed().isEmpty())
    campo("ID_RECEBIMENTO_GADO").setValue(recebimento.isNull() ? QVariant(0) : recebimento);
  // Disabling btnRecebimentoRG also stops F3 in edtRecebimentoRG, as the key handler tests the
  // button. The receipt editor itself is not disabled here.
  for (QWidget* w : std::initializer_list<QWidget*>{edtSerieRG, edtValorRG, btnRecebimentoRG})
    w->setEnabled(false);
}

// With a note chosen, offers the receipts of that note's purchase order; without one, the receipts
// of orders that have some producer note. In both cases the order must have freight type C, as in
// the note search.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pesquisaRecebimentoRG() {
  const QString nota = edtNotaRG->Text().trimmed();
  const QVariant v = pesquisa(
      QStringLiteral("SELECT /*PRG #1754*/ R.ID_RECEBIMENTO_GADO \"Código\", R.DATA_EMISSAO \"Data Emissão\", R.VALOR_FRETE \"Valor\""
                     " FROM ZORDA_PEC.RECEBIMENTO_GADO R JOIN ZORDA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO"
                     " WHERE O.TIPO_FRETE = 'C' AND ((:NOTA IS NOT NULL AND O.ID_ORDEM_COMPRA_GADO = (SELECT P.ID_ORDEM_COMPRA_GADO"
                     "   FROM ZORDA_PEC.NOTA_FISCAL_PRODUTOR P WHERE P.ID_NOTA_FISCAL_PRODUTOR = :NOTA))"
                     "  OR (:NOTA IS NULL AND EXISTS (SELECT 1 FROM ZORDA_PEC.NOTA_FISCAL_PRODUTOR P WHERE P.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO)))"
                     " ORDER BY R.ID_RECEBIMENTO_GADO DESC"),
      {{QStringLiteral("NOTA"), nota.isEmpty() ? QVariant() : QVariant(nota)}}, 1);
  editaLinha();
  if (!consulta::escolhido(v)) {
    consulta::limpa(campo("ID_RECEBIMENTO_GADO"));
    return;
  }
  campo("ID_RECEBIMENTO_GADO").setValue(v);
  edtRecebimentoRG->setText(v.toString());
  RecebimentoRGExit();
}

// Takes over the freight of the entered receipt and touches nothing else; an empty or unknown
// receipt leaves the former freight in the row.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::RecebimentoRGExit() {
  const QString r = edtRecebimentoRG->Text().trimmed();
  if (r.isEmpty())
    return;
  auto q = consulta::abre("SELECT NVL(VALOR_FRETE, 0) FROM ZORDA_PEC.RECEBIMENTO_GADO WHERE ID_RECEBIMENTO_GADO = :R", {{"R", r}});
  if (q->isEmpty())
    return;
  editaLinha();
  campo("VALOR_FRETE").setValue(q->field(0).value());
}

// ---- "Nota Fiscal Produtor"

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::ModeloExit() {
  // Derives the species from the model and opens or closes the access key to match. Model 5 gives
  // NFe with a key to type, 6 gives NF, 7 gives GTA, and the others, such as 1 and 4 or an empty
  // field read as 0, give NFP.
  editaLinha();
  const int modelo = int(campo("NP_MODELO_DOCUMENTO_FISCAL").asFloat());
  if (modelo == 5) {
    edtChaveNP->setEnabled(true);
    edtChaveNP->setStyleSheet(kBranco);
    campo("ESPECIE").setAsString(QStringLiteral("NFe"));
    // A hidden editor isn't given the focus; the handler can also run while another page is in
    // front.
    if (edtChaveNP->isVisible())
      edtChaveNP->setFocus();
    return;
  }
  // Just model 5 carries a key on this tab, so one typed before the model changed must not stay in
  // the row behind a disabled editor.
  consulta::limpa(campo("CHAVE_ACESSO"));
  edtChaveNP->setEnabled(false);
  edtChaveNP->setStyleSheet(kCinza);
  campo("ESPECIE").setAsString(modelo == 6 ? QStringLiteral("NF") : modelo == 7 ? QStringLiteral("GTA") : QStringLiteral("NFP"));
}

// Lists the entities related to entity type 5, the same type PecuaristaExit demands of a typed
// code. An entity holds its types through a relationship table, hence the two joins.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pesquisaPecuarista() {
  const QVariant v = pesquisa(QStringLiteral("SELECT /*PRG #1754*/ E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ \"CPF/CNPJ\""
                                             " FROM ZORDA_VEN.ENTIDADE E JOIN ZORDA_VEN.RELACIONAMENTO_ENTIDADE RE ON RE.ID_ENTIDADE = E.ID_ENTIDADE"
                                             " JOIN ZORDA_VEN.TIPO_ENTIDADE TE ON TE.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE WHERE TE.CODIGO_TIPO_ENTIDADE = 5"),
                              {}, 1);
  if (!consulta::escolhido(v))
    return;
  editaLinha();
  campo("CODIGO_ENTIDADE").setValue(v);
  edtPecuarista->setText(v.toString());
  PecuaristaExit();
}

// Checks the rancher, stores the name and the internal id, and on a new row proposes a property.
// Search and typing both end here, so the check covers both.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::PecuaristaExit() {
  editaLinha();
  const double codigo = edtPecuarista->Text().trimmed().toDouble();
  if (codigo == 0) {
    consulta::limpa(campo("CLIENTE_FORNECEDOR"));
    return;
  }
  campo("CODIGO_ENTIDADE").setAsFloat(codigo);
  auto e = consulta::abre(R"(SELECT /*PRG #1754*/ E.ID_ENTIDADE, E.NOME FROM ZORDA_VEN.ENTIDADE E
  JOIN ZORDA_VEN.RELACIONAMENTO_ENTIDADE RE ON RE.ID_ENTIDADE = E.ID_ENTIDADE
  JOIN ZORDA_VEN.TIPO_ENTIDADE TE ON TE.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE
WHERE E.CODIGO_ENTIDADE = :CODIGO AND TE.CODIGO_TIPO_ENTIDADE = 5)",
                          {{"CODIGO", codigo}});
  if (e->isEmpty()) {
    MessageDlg(QStringLiteral("O Código selecionado não é um pecuarista válido! "), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    if (edtPecuarista->isVisible())
      edtPecuarista->setFocus();
    consulta::limpa(campo("CLIENTE_FORNECEDOR"));
    return;
  }
  campo("CLIENTE_FORNECEDOR").setValue(e->fieldByName(QStringLiteral("NOME")).value());
  // The user enters CODIGO_ENTIDADE, but properties refer to ID_ENTIDADE. Keeping the id in the
  // row lets the property search and PropriedadeExit work without another lookup.
  campo("NP_ID_ENTIDADE").setValue(e->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  // The proposal is made just for a new row and a new rancher. On an existing row, or when the
  // code is still the one seen on entry, the property already chosen must not be replaced by the
  // default.
  if (cabecalho_->q_DocumentosRelacionados.state() != DataSetState::Insert || codigo == vPecuaristaOld)
    return;
  // A rancher may own several properties; the one with the lowest id is proposed, and the user can
  // exchange it through the property search.
  auto p = consulta::abre("SELECT /*PRG #1754*/ ID_PROPRIEDADE_RURAL, DESCRICAO FROM ZORDA_PEC.PROPRIEDADE_RURAL WHERE ID_ENTIDADE = :E"
                          " ORDER BY ID_PROPRIEDADE_RURAL",
                          {{"E", e->fieldByName(QStringLiteral("ID_ENTIDADE")).value()}});
  if (p->isEmpty()) {
    MessageDlg(QStringLiteral("Não existe Propriedade Rural cadastrada para o Pecuarista! "), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    if (edtPecuarista->isVisible())
      edtPecuarista->setFocus();
    for (const char* c : {"CLIENTE_FORNECEDOR", "NP_ID_PROPRIEDADE_RURAL", "DESC_PROPRIEDADE_RURAL"})
      consulta::limpa(campo(c));
    return;
  }
  campo("NP_ID_PROPRIEDADE_RURAL").setValue(p->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).value());
  campo("DESC_PROPRIEDADE_RURAL").setValue(p->fieldByName(QStringLiteral("DESCRICAO")).value());
  // Set only after a property was found. If there was none, the method has already returned, and a
  // further exit without a new entry repeats the check and its message.
  vPecuaristaOld = codigo;
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pesquisaPropriedade() {
  // Depends on PecuaristaExit having stored NP_ID_ENTIDADE. While that is null, the comparison in
  // SQL is not true for any property and the list is empty.
  const QVariant v = pesquisa(QStringLiteral("SELECT /*PRG #1754*/ P.ID_PROPRIEDADE_RURAL \"Propriedade Rural\", P.INSCRICAO_PRODUTOR \"Inscrição Produtor\","
                                             " P.CEP \"Cep\", P.CNPJ \"CNPJ\", P.ENDERECO || ' ' || P.NUMERO \"Endereço\", P.TELEFONE \"Telefone\""
                                             " FROM ZORDA_PEC.PROPRIEDADE_RURAL P WHERE P.ID_ENTIDADE = :E"),
                              {{QStringLiteral("E"), campo("NP_ID_ENTIDADE").value()}}, 1);
  if (!consulta::escolhido(v))
    return;
  editaLinha();
  campo("NP_ID_PROPRIEDADE_RURAL").setValue(v);
  edtPropriedade->setText(v.toString());
  PropriedadeExit();
}

// Looks the property up together with the rancher. An id that belongs to someone else gives an
// empty description, while the id typed stays in the row.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::PropriedadeExit() {
  const QString p = edtPropriedade->Text().trimmed();
  if (p.isEmpty())
    return;
  editaLinha();
  auto q = consulta::abre("SELECT DESCRICAO FROM ZORDA_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :P AND ID_ENTIDADE = :E",
                          {{"P", p}, {"E", campo("NP_ID_ENTIDADE").value()}});
  campo("DESC_PROPRIEDADE_RURAL").setValue(q->isEmpty() ? QVariant() : q->field(0).value());
}

// ---- "CT-e"

double TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::entidadeParceiro() const {
  // Gives the entity id of the invoice's partner, supplier before customer, or 0 if the invoice
  // has neither. MAX without grouping returns one row even when nothing matches, so field(0)
  // exists and NVL turns the missing id into 0.
  if (campoNota("CODIGO_FORNECEDOR").asFloat() > 0)
    return consulta::abre("SELECT NVL(MAX(ID_ENTIDADE), 0) FROM ZORDA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :C",
                          {{"C", campoNota("CODIGO_FORNECEDOR").value()}})
        ->field(0)
        .asFloat();
  if (campoNota("CODIGO_CLIENTE").asFloat() > 0)
    return consulta::abre("SELECT NVL(MAX(ID_ENTIDADE), 0) FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C",
                          {{"C", campoNota("CODIGO_CLIENTE").value()}})
        ->field(0)
        .asFloat();
  return 0;
}

namespace {
// The partner may take part in a freight document in one of five roles, and one is enough. The
// text is pasted into larger queries, which must name the CTE table C and supply the parameter E.
constexpr const char* kPapelCTe = "(C.EMITENTE_ID_ENTIDADE = :E OR C.REMETENTE_ID_ENTIDADE = :E OR C.DESTINATARIO_ID_ENTIDADE = :E"
                                  " OR C.TOMADOR_ID_ENTIDADE = :E OR C.EXPEDIDOR_ID_ENTIDADE = :E)";
}

// Lists freight documents in situation A that involve the partner and aren't related to another
// inbound invoice. Those related to this same invoice still appear, since the subquery looks for a
// different SEQUENCIAL_NOTA_ENTRADA. The name is joined by :E and not by a column of C, so each
// row shows the invoice's partner, whatever its role in the document.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pesquisaCTe() {
  const QVariant v = pesquisa(
      QStringLiteral("SELECT /*PRG #1754*/ C.ID_CTE \"CTE\", C.NUMERO_DOCUMENTO \"Número Documento\", C.SERIE \"Série\", C.ESPECIE \"Espécie\","
                     " E.NOME \"Fornecedor/Cliente\", C.DATA_EMISSAO \"Data Emissão\", C.CHAVE_ACESSO \"Chave Acesso\""
                     " FROM ZORDA_FIS.CTE C LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = :E WHERE C.SITUACAO = 'A' AND ") +
          QLatin1String(kPapelCTe) +
          QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.ID_CTE = C.ID_CTE"
                         " AND D.SEQUENCIAL_NOTA_ENTRADA <> :NOTA)"),
      {{QStringLiteral("E"), entidadeParceiro()}, {QStringLiteral("NOTA"), campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}}, 1);
  editaLinha();
  if (!consulta::escolhido(v)) {
    consulta::limpa(campo("ID_CTE"));
    return;
  }
  campo("ID_CTE").setValue(v);
  edtCTe->setText(v.toString());
  // Makes CTeExit load the document even when the chosen id equals the one the editor held on
  // entry.
  seq_anterior.clear();
  CTeExit();
}

// Loads the freight document when its id has changed, or clears its details when the id was
// emptied.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::CTeExit() {
  const QString id = edtCTe->Text().trimmed();
  if (id == seq_anterior.trimmed())
    return;
  seq_anterior = id;
  editaLinha();
  if (id.isEmpty()) {
    for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO", "TIPO"})
      consulta::limpa(campo(c));
    return;
  }
  // A document is refused when it is already related somewhere and its own SEQUENCIAL_NOTA_ENTRADA
  // names another invoice. For invoice 100, a related document carrying 90 is refused, while one
  // carrying 100 or null is accepted. Situation and partner role are tested as in the search.
  auto q = consulta::abre(
      (QStringLiteral("SELECT /*PRG #1754*/ C.ID_CTE, C.NUMERO_DOCUMENTO, C.SERIE, C.ESPECIE, C.CHAVE_ACESSO, C.DATA_EMISSAO, E.NOME"
                      " FROM ZORDA_FIS.CTE C LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = :E WHERE C.ID_CTE = :ID AND C.SITUACAO = 'A' AND ") +
       QLatin1String(kPapelCTe) +
       QStringLiteral(" AND NOT (EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.ID_CTE = C.ID_CTE)"
                      " AND C.SEQUENCIAL_NOTA_ENTRADA IS NOT NULL AND C.SEQUENCIAL_NOTA_ENTRADA <> :NOTA)"))
          .toUtf8()
          .constData(),
      {{"ID", id}, {"E", entidadeParceiro()}, {"NOTA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}});
  if (q->isEmpty())
    return;
  campo("ID_CTE").setValue(q->fieldByName(QStringLiteral("ID_CTE")).value());
  campo("CLIENTE_FORNECEDOR").setValue(q->fieldByName(QStringLiteral("NOME")).value());
  campo("NUMERO_DOCUMENTO").setValue(q->fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).value());
  campo("SERIE").setValue(q->fieldByName(QStringLiteral("SERIE")).value());
  campo("ESPECIE").setValue(q->fieldByName(QStringLiteral("ESPECIE")).value());
  campo("CHAVE_ACESSO").setValue(q->fieldByName(QStringLiteral("CHAVE_ACESSO")).value());
  campo("DATA_EMISSAO").setValue(q->fieldByName(QStringLiteral("DATA_EMISSAO")).value());
  // Written only once a document was loaded, and cleared above together with the details when the
  // id is emptied.
  campo("TIPO").setAsString(QStringLiteral("C"));
}

// ---- toolbar

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_GravaClick(TComponent*) {
  // ExecutaOnExit must come first: the exit handlers fill the row and can reject a value, and an
  // exception from them keeps Grava from running.
  try {
    ExecutaOnExit();
    Grava();
  } catch (...) {
    // A shipping-list expansion closes the dialog whatever the save's outcome.
    if (fechaAposGravar) {
      // Reset before closing so that the flag doesn't carry over to the next showing.
      fechaAposGravar = false;
      Close();
    }
    // Passes the same exception on, so the caller still learns that the save failed. It also means
    // that the clean-up at the end of the method is not reached after a failure.
    throw;
  }
  fechaAposGravar = false;
  // For type NS the statement that follows removes this invoice's rows whose
  // NOTA_SAIDA_RELACIONADA is null or 0. The block commits by itself, so the deletion is final as
  // soon as it has run.
  Close();
  // The placeholder of a shipping-list expansion goes.
  if (tipo() == QLatin1String("NS"))
    consulta::executa(R"(BEGIN
  DELETE FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(NOTA_SAIDA_RELACIONADA, 0) = 0;
  COMMIT;
END;)",
                      {{"NOTA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}});
}

// Saves the row and opens the next one without closing the dialog. There is no catch here: if an
// exit handler or Grava throws, the keys, the row and the tabs stay as they were and the user can
// correct the entry.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_NovoClick(TComponent* Sender) {
  // Moving the focus to the first field makes the editor being left run its exit handler, so its
  // value is worked up before the save.
  for (auto [aba, w] : {std::pair<TTabSheet*, QWidget*>{TS_NotaEntrada, edtParceiroNE}, {TS_NotaSaida, edtRomaneio},
                        {TS_RecebimentoGado, edtFornecedorRG}})
    if (aba->TabVisible() && w->isEnabled() && w->isVisible())
      w->setFocus();
  ExecutaOnExit();
  Grava();
  // The keys belong to the row just saved. They are dropped after Grava and before the new row,
  // which must not inherit them.
  nota_entrada_relacionada = QVariant();
  nota_saida_relacionada = QVariant();
  // Novo must run before FormShow, which reads the dataset state to decide between an existing row
  // and an empty one.
  Novo();
  FormShow(Sender);
}

}  // namespace zorda::purchasing::inbound
