#pragma once
// What the import forms of every generation share when they post a document: statements run with
// bound values on the library's session, cents rounded halves to even, and the learning of the
// category's DE-PARA mappings and of the suppliers' unit conversions.

#include "framework/ConsultaGuardada.h"
#include "platform/data/dataset.h"
#include "platform/data/query.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ora {
class Exact;
}

namespace zorda::purchasing::xmlimport {

// Runs one statement with bound values on the library's session, through the library's kept query of
// its text.
class Comando {
 public:
  explicit Comando(const QString& texto);
  Comando& operator()(const char* nome, const QVariant& valor);
  void executa();
  // The first column of the first row, an invalid value when there is none.
  QVariant valor();
  data::Query& query() { return *q_; }

 private:
  framework::ConsultaGuardada q_;
};

// Two decimals, halves to even, of the decimal a NUMBER or an XML amount holds; computed amounts come
// as the exact decimal.
double round2(double valor);
ora::Exact round2(const ora::Exact& valor);

// An amount over a quantity as the unit-value columns keep it (NUMBER(15,6)): the exact quotient of
// the two decimals cut once to six places, halves away from zero as the column rounds a NUMBER. The
// caller decides what a quantity that is not above 0 gives.
ora::Exact ValorUnitario(const ora::Exact& valor, const ora::Exact& quantidade);
// A quantity times a conversion factor, exact, cut once to the three places of a stock quantity,
// halves to even.
double QuantidadeConvertida(double quantidade, double fator);
// A grid row's net value: ProdutoValor less its DescontoItem plus its DespesasAcessorias (each only
// when above 0), on the decimals.
double ValorLiquidoItem(const data::DataSet& linha);
// base × percentage / 100 from the exact product, cut once to cents, halves to even.
double PercentualEmCentavos(double base, double percentual);

// The category's learned mappings from one grid row (fields CfopDe/CfopPara, IcmsDe/IcmsPara,
// IpiDe/IpiPara, CofinsDe/CofinsPara), each the latest PARA for its (category, DE): CFOP as it is; ICMS
// "000" for an empty DE; IPI both sides padded to three ("049" for an empty DE); PIS/COFINS only with
// a DE.
void AprendeMapeamentos(const QVariant& categoria, const data::DataSet& linha);
// The factor of a supplier's unit for a material: inserted, or updated unless it is the material's
// default unit. An empty unit learns nothing.
void AprendeConversao(double material, const QString& unidade, double fator);

// The header row of an imported invoice (ZORDA_MAT.NOTA_ENTRADA): the document's texts as the XML
// writes them (decimal point), the partner, the dates and the category.
struct CabecalhoNota {
  double nota = 0;
  QVariant fornecedor, cliente;  // one of them, the other null
  double empresa = 0;
  QString numero, serie, especie;  // especie: the document's model ("55", "57", ...)
  QDate emissao, entrada;
  QString despesas, total, descontos, valorIpi, frete, pesoBruto, pesoLiquido, especieVolumes, substituicao;
  double totalProdutos = 0, valorServico = 0;
  QVariant categoria;
  QString tipoFrete, uf, placa, ufPlaca, chave, municipioOrigem, municipioDestino;
  QVariant modalidadeTransporte;
  // The expense contract and its instalment's due date (null without a contract).
  QVariant contrato, vencimentoParcela;
  // The company's material parameters (energy bills take the connection type and voltage group).
  const data::DataSet* parametrosMateriais = nullptr;
};
// Inserts the header: kind "NFe", "CTe" or "NF" by the model, the EFD model, the password number,
// the energy fields of models 06, 28 and 29, the freight cities by their IBGE codes, the key without
// "NFe". Money and weight texts are XML decimals (empty: 0).
void GravaCabecalhoNota(const CabecalhoNota& c);

// The items' cost objects from a distribution table (ProdutoPara, CodigoAlmoxarifado, CodigoObjetoCusto,
// CodigoContaContabil, Valor), every row: a row without warehouse takes the one given, a row without
// cost object writes none.
void GravaObjetosCusto(data::DataSet& distribuicao, double nota, const QVariant& almoxarifado);

// The company that receives an invoice's payables: the user's own collection point of the company,
// else the company itself.
QVariant EmpresaLocalTitulos(double empresa);

// One payable of an imported invoice (ZORDA_FIN.TITULO_PAGAR), dated at entry, numbered by the caller.
struct TituloImportado {
  double titulo = 0, fornecedor = 0, valor = 0, empresa = 0, nota = 0;
  QDate emissao, vencimento;
  QString numero;
  QVariant empresaLocal;
};
void InsereTituloPagar(const TituloImportado& t);

// Empty when the material has a stock row in the warehouse; else the message that says it may not be
// kept there and where to allow it.
QString AlmoxarifadoNaoPermitido(double almoxarifado, double material);

// The listed purchase orders ("year/number", each bound as its own value) delivered with the invoice:
// recorded, and settled now unless the close settles orders from the entry day on.
void EntregaOrdensCompra(const QStringList& ordens, double nota, const QDate& entrada);

// The lookups both generations open on the item grid and the distribution: the materials (of the
// listed orders first, each "year/number" read as two numbers, then every available one; without
// orders every available one), and the connected user's active cost objects, narrowed to the
// account's own when it has several.
QString ListaMateriaisImportacao(const QStringList& ordens);
QString ListaObjetosCustoImportacao(const QVariant& conta, double empresa);

// The related documents listed for an invoice (fields chaveacesso, Mod, DataEmissao, especie, Nota,
// serie, Valor), one row each: by key the company's own invoice of that key, outgoing or incoming
// (kind "S" or "E", else "I" when none has it); a paper invoice (model 1) or a producer's note (model
// 4) by its emission, kind, number, series and value, tied to the producer note found ("R") or kept
// with its own number, series and emission ("I"); a row of any other model is written with its
// invoice alone.
void GravaDocumentosRelacionados(data::DataSet& docs, double nota, double empresa);

// A document already posted in the company, refused before anything is written (every generation):
// under its access key, or as the supplier's document of the same kind, number and series under
// another key (a supplier numbers each series once). The refusal's text, "" when the document is new.
// entidade: the sender's entity, whose supplier records are its own.
QString RecusaDocumentoLancado(double empresa, double entidade, const QString& numero, const QString& serie,
                               const QString& especie, const QString& chave);

}  // namespace zorda::purchasing::xmlimport
