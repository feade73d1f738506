#pragma once
// The steps every generation of the import form runs the same way: the header's controls, the item
// grid's columns, the reading of the document and its two parties, the related documents listed from
// a CT-e, a carrier's instalment plan made into titles, the sender's purchase orders looked up, the
// entry checks of the dates and the category, and the mappings' small keys. Each form calls them
// where its own sequence has them; what a generation does differently stays in its form.

#include "framework/C_DetailGrid5.h"
#include "framework/NumEdit.h"
#include "platform/data/currency.h"
#include "platform/data/dataset.h"
#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/net/xmldocument.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "purchasing/xmlimport/DocumentoFornecedor.h"

#include <QDate>
#include <QGridLayout>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace zorda::purchasing::xmlimport {

struct XmlDocumentoImportacao;

// ---- the form's memory tables and statements

// A field of a memory table: a text of tamanho characters (0: 20), or a number; a display format when
// one is given.
struct CampoMemoria {
  const char* nome;
  data::FieldType tipo;
  int tamanho;
  const char* formato = nullptr;
};
// The fields, then the calculated ones, and the table made.
void DefineCampos(data::MemTable& t, const std::vector<CampoMemoria>& campos,
                  const std::vector<CampoMemoria>& calculados = {});
// Each query on the library's session with its statement.
void LigaConsultas(std::initializer_list<std::pair<data::Query*, const QString*>> consultas);

// ---- the form's frame and header

// The import form's frame: its caption, "&Importar" on the save, the divergence report's button and
// menu item hidden; the header panel "Panel_Dados" made on the client area, its grid given back.
QGridLayout* MontaFormImportacao(framework::TF_DetailGrid5* form, const QString& titulo, ui::TPanel*& painel);

// The header's controls a form keeps, each created here under its own name.
struct CamposCabecalho {
  ui::TLabel*& documento;           // L_Documento
  ui::TLabel*& remetente;           // L_Remetente
  ui::TLabel*& valor;               // L_Valor
  ui::TcxDateEdit*& emissao;        // edt_DataEmi
  ui::TcxDateEdit*& entrada;        // edt_Data
  framework::TNumEdit*& categoria;  // edt_CategoriaEntrada
  ui::TSpeedButton*& pesquisa;      // b_Pesquisa
  ui::TLabel*& descricaoCategoria;  // lblCategoria
};
// Where the caption of each dated or category field stands in the header's grid (row, column); the
// field follows it, the category's lookup button and description after the field.
struct PosicoesCabecalho {
  std::pair<int, int> emissao, entrada, categoria;
};
// "Nota Entrada", "Remetente" and "Valor" on the first row, then "Data Emissão", "Data Entrada" and
// "Categoria de Entrada" where the form puts them, created in the order they stand. The dates are
// empty until typed or taken from the document.
// The older generations' header: the dates on the second row, emission first, the category below.
inline const PosicoesCabecalho kPosicoesCabecalho{{1, 0}, {1, 2}, {2, 0}};
void MontaCabecalho(ui::TComponent* dono, ui::TPanel* painel, QGridLayout* cab, const CamposCabecalho& c,
                    const PosicoesCabecalho& p);

// The purchase orders' row of the older generations' header: "Ordem Compra", the memo (typed only
// through the lookup), the lookup, "Limpar" and the DANFE button.
struct CamposOrdensCabecalho {
  ui::TLabel*& rotulo;          // Label2
  ui::TMemo*& ordens;           // Memo_OrdemCompra
  ui::TSpeedButton*& pesquisa;  // B_OrdemCompra
  ui::TSpeedButton*& limpa;     // B_LimpaOC
  ui::TcxButton*& danfe;        // btnPreview
};
void MontaOrdensCabecalho(ui::TComponent* dono, ui::TPanel* painel, QGridLayout* cab, int linha,
                          const CamposOrdensCabecalho& c);

// A column of the older generations' grids, named "col" and its field, under its band (none without
// one); only an editable one is typed in, and it may carry the lookup button.
ui::TColumn ColunaGrade(const char* banda, const char* titulo, const char* campo, bool editavel, bool botao = false);

// An entry date's text, "dd/MM/yyyy", empty while the date is empty.
QString TextoData(bool vazia, ui::TcxDateEdit* data);
// The category's "Descrição" once a category is loaded, else empty.
QString DescricaoCategoria(const data::Query& categoria);
// Whether the automatic tax rules apply to an entry: switched on, and the entry date given and not
// before their start day (the start day itself applies). The start day is kept in inicio while the
// rules are switched on.
bool ImpostoEntradaAutomaticoNaData(bool entradaVazia, const QDate& entrada, QVariant& inicio);

// The document's ICMS, ICMS-ST and IPI rates, bases and values of an item written into the grid's
// fields in this order, each through the form's own reading of an XML number.
struct ImpostosItemTexto {
  const QString &aliquotaIcms, &aliquotaIcmsSt, &aliquotaIpi, &baseIcms, &baseIcmsSt, &baseIpi, &valorIcms,
      &valorIcmsSt, &valorIpi;
};
void LancaImpostosItem(const ImpostosItemTexto& t,
                       const std::function<void(const char* campo, const QString& texto)>& numero);

// The regime a rule is looked up by (the customer's for a return, else the supplier's) and the item and
// the parties a failed rule names, each in the layout the form gives: the item as its material's code
// and description, then the category and its description; the parties as the sender's state, the
// company's, the establishment's nature and the regime's description.
struct DetalheRegra {
  int enquadramento;
  QString produto, partes;
};
DetalheRegra DetalheRegraItem(const QString& formatoProduto, const QString& formatoPartes, const data::DataSet& linha,
                              int categoria, const QString& descricaoCategoria, const QString& uf,
                              const QString& ufEmpresa, int natureza, bool devolucao,
                              const std::pair<int, QString>& cliente, const std::pair<int, QString>& fornecedor);

// ---- reading

// The document read for the form and its two parties: the recipient by its CNPJ, else its CPF; the
// sender of an NF-e likewise, of a CT-e by its CNPJ.
struct LeituraImportacao {
  std::optional<DocumentoFornecedor> nfe, cte;
  QString destinatario, emitente;
};
// The reader refuses what is no such document with its own message, nothing of the form changed.
LeituraImportacao LeDocumentoImportacao(const XmlDocumentoImportacao& xml, bool nfe);

// The later generations' refusal to load a form whose document was not read first.
void ConfereDocumentoCarregado(bool nfe, bool carregado);
// The company's material parameters opened again.
void AbreParametrosMateriais(data::Query& parametros, double empresa);

// The document's identification: an NF-e's key as its Id, number nNF and model; a CT-e's key as its Id
// without "CTe" (47 characters), number nCT and model "57"; the series of both.
struct CamposIdentificacao {
  QString &chave, &numero, &especie, &serie;
};
void LeIdentificacao(const net::XmlNode& inf, bool nfe, const CamposIdentificacao& c);
// An NF-e's totals (ICMSTot) as the document writes them: other expenses, the invoice's total, the
// discounts, the goods, the IPI, the freight and the ICMS-ST.
struct CamposTotais {
  QString &despesas, &total, &descontos, &produtos, &ipi, &frete, &substituicao;
};
void LeTotaisNfe(const net::XmlNode& inf, const CamposTotais& c);

// ---- related documents of a CT-e

// One paper document (infNF) as a related document's row: no key, the given emission text, series,
// number, model, value and, by the model, the kind ("NF" for 1, "NFP" for 4). Posted.
void AnotaDocumentoPapel(data::DataSet& docs, const net::XmlNode& nf, const QString& emissao);
// One electronic document (infNFe) by its key: the company's own invoice of that key gives its emission
// day, series and number; kind and model "NFe". Posted.
void AnotaDocumentoEletronico(data::DataSet& docs, data::Query& buscaNfe, double empresa, const QString& chave);

// ---- titles

// A carrier's fixed instalment plan (the rows of plano: NUMERO, ULTIMA_PARCELA, PERCENTUAL,
// DIAS_VENCIMENTO) over a CT-e's total: every instalment but the last its percentage of the total, the
// cents of the exact product halves away from zero; the last what is left. Each instalment above 0 is
// handed over with its due day (the emission plus the plan's days; none without emission) and, for the
// first of several, the approval mark 1.
void TitulosPlanoTransportadora(
    data::Query& plano, const data::Currency& total, const QVariant& emissao,
    const std::function<void(double valor, const QVariant& vencimento, int aprovacao)>& adiciona);

// ---- purchase orders

// The sender's open purchase orders of the company (its CNPJ, its head office's and its branches'),
// those of the entry day when it is given, listed through the global lookup; the column given back
// by resultado, invalid when nothing was chosen.
QVariant PesquisaOrdensCompra(ui::TComponent* dono, double empresa, const QString& cnpj,
                              const std::optional<QDate>& entrada, int resultado);

// ---- posting's entry checks

// The dates and the category a posting needs, checked in this order, each failure focusing its field
// and stopping with its message: the entry date given, not after today; the emission date given and
// not after today; a category.
void VerificaDatasCategoria(ui::TcxDateEdit* entrada, bool entradaVazia, ui::TcxDateEdit* emissao, bool emissaoVazia,
                            framework::TNumEdit* categoria);

// ---- the mappings' keys

// The IPI situation as the mappings key it: without ".", left-padded with "0" to three characters.
QString chaveIpi(QString cst);
// A situation as the grid shows it: every "-1" taken out.
QString semMenosUm(QString texto);
// The first column of the query's first row for the given parameters, nullopt when there is none.
std::optional<QString> primeiro(data::Query& q, std::initializer_list<std::pair<const char*, QVariant>> parametros);

}  // namespace zorda::purchasing::xmlimport
