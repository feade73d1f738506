#pragma once
// The one-page return forms of the Gorvant plants, Quorvel, Calvetto and Vilqueto: one description, six
// position sets (GorvantSorvalde's the fullest); GorvantContinuo prints nothing of its own and hands
// the call to a plant form.

#include "printing/layouts/return/devolucao.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::devolucao {

struct Pos {
  int linha = 0, coluna = 0;  // linha 0: not printed
};

// Where a member of the one-page template prints each field.
struct ColunasFolhaUnica {
  const char* procedimento = "";
  const char* etiqueta = "";  // the tag comment of its statements
  int linhas = 0, colunas = 0;
  printing::TLinha lpp = printing::TLinha::Oito;
  bool gerenciador = false;
  bool horaETipoNota = false;  // HORA_ENTRADA (printed) and TIPO_NOTA (selected only)
  bool substituicao = false;   // the ICMS substitution totals; else the text "0,00" in their place
  bool semValidadeSuframa = false;  // the return query without DATA_VALIDADE_SUFRAMA
  Pos marca, numero;
  Pos natureza;
  bool naturezaComp17 = false;
  Pos cfop, razao, documento, emissao, endereco, bairro, cep, entrada, cidade, fone, uf, inscricao, hora;
  // item rows (columns; 0: not printed)
  int codigo = 0;
  bool codigoCinco = false;  // "#####" width 5 in place of "#######" width 7
  int descricao = 0, quantidade = 0, classificacao = 0, situacao = 0, unidade = 0, peso = 0, unitario = 0, total = 0,
      aliquota = 0;
  int descontoDescricao = 0, descontoValor = 0, observacaoItem = 0;
  int primeiraLinhaItens = 0, limite = 0, larguraFatia = 0, colunaFatia = 0;
  int linhaTotais1 = 0, linhaTotais2 = 0;
  int base = 0, icms = 0, baseSt = 0, icmsSt = 0, produtos = 0;
  int frete = 0, seguro = 0, despesas = 0, ipi = 0, totalNota = 0;
  Pos transportadora, tipoFrete, placa, cgcTransportadora, enderecoTransportadora, cidadeTransportadora,
      ufTransportadora, inscricaoTransportadora, volumes, especie, pesoBruto, pesoLiquido;
  int referenciaDe = 0, referenciaAte = 0, referenciaColuna = 0;  // lines of the block, heading on the first
  Pos numeroNovamente;
  int listaInferior = 0;  // the lower item list starts one below this line; 0: none
};

ZORDA_LAYOUTS_EXPORT const ColunasFolhaUnica& colunasGorvantSorvalde();
ZORDA_LAYOUTS_EXPORT const ColunasFolhaUnica& colunasGorvantQuintaro();
ZORDA_LAYOUTS_EXPORT const ColunasFolhaUnica& colunasQuorvel();
ZORDA_LAYOUTS_EXPORT const ColunasFolhaUnica& colunasGorvant();
ZORDA_LAYOUTS_EXPORT const ColunasFolhaUnica& colunasCalvetto();
ZORDA_LAYOUTS_EXPORT const ColunasFolhaUnica& colunasVilqueto();

// The description of a member from its positions.
ZORDA_LAYOUTS_EXPORT LayoutDevolucao layoutFolhaUnica(const ColunasFolhaUnica& c);

ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoGorvantSorvalde(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoGorvantQuintaro(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoQuorvel(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoGorvant(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoCalvetto(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoVilqueto(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoGorvantContinuo(ui::TComponent* owner, printing::TRDprint* impressora);

}  // namespace zorda::layouts::devolucao
