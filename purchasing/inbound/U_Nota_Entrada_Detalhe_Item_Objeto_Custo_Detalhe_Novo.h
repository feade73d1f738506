#pragma once
// TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo),
// "Detalhes da Distribuição Financeira": the record editor of one financial-distribution row of an
// inbound item, over the item editor's Q_Objeto_Custo_Empenho. It chooses and checks the account (a
// direct application's consumption accounts, the unified chart's leaf accounts, or the user's
// commitments), the asset, the cost object, the fuel data and the work order the category demands;
// the checks that guard the stored row run in the item editor's before-post.

#include "framework/C_DetailGrid2.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Item_Novo* item);
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"; }

  TPanel* PNtopo;
  TDBText *DBText3, *DBText4;  // VALOR_DISTRIBUIDO, A_DISTRIBUIR of the item's totals
  TDBEdit* DBEdit3;  // VALOR
  TGroupBox* GroupBox1;  // "Destino"
  TDBEdit* DBEdit2;  // CODIGO_EMPENHO
  TSpeedButton* b_empenho;
  TDBText* DBText2;
  TLabel* lblBem;
  TDBEdit* DBEdit4;  // CODIGO_BEM
  TSpeedButton* b_equipamento;
  TDBText* DBText5;
  TDBEdit* DBEdit1;  // CODIGO_OBJETO_CUSTO
  TSpeedButton* b_objeto_custo;
  TDBText* DBText1;
  TGroupBox* gpbFrotas;  // "Frotas"
  TDBEdit *edtQuantidadeComb, *edtKMAtual;
  TGroupBox* grpManutencaoIndustrial;  // "Manutenção Industrial"
  TDBEdit *DBEditQTOS, *DBEditNROS;
  TSpeedButton* b_pesquisaOrdemServicoFrotas;
  TDBText* DBTextDescOS;
  TGroupBox* gpOrdemServicoFrotas;  // "Ordem de Serviço Frotas"
  TDBEdit *DBEdit5, *DBEdit6;
  TSpeedButton* b_OrdemServicoFrotas;
  TDBText* DBText6;

  int plano_contas_unificado = 0;
  zorda::data::Query Q_INFORMAR_EQUIPAMENTO;
  // The account's ledger rows with their cost-centre and cost-object data (codigo_empenho, codigo_empresa).
  zorda::data::Query Q_ContaContabil;

  void FormShow(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void Atualiza_Valores();
  void DBEdit3Exit(TComponent* Sender);
  void verifica_conta_contabil(const QVariant& conta);
  void b_empenhoClick(TComponent* Sender);
  void DBEdit2Exit(TComponent* Sender);
  void b_objeto_custoClick(TComponent* Sender);
  void DBEdit1Exit(TComponent* Sender);
  void b_equipamentoClick(TComponent* Sender);
  void DBEdit4Exit(TComponent* Sender);
  void b_pesquisaOrdemServicoFrotasClick(TComponent* Sender);
  void DBEditNROSExit(TComponent* Sender);
  void b_OrdemServicoFrotasClick(TComponent* Sender);
  void DBEdit6Exit(TComponent* Sender);

  // The account's rule by the mode (direct application, unified chart, commitments): `pesquisa`
  // gives the lookup's list (searched by description), else the check of one code (:CODIGO).
  // `modo` 0, 1 or 2 forces one of the three, -1 takes the item's.
  QString sqlConta(bool pesquisa, int modo = -1) const;
  // The values the account statements name.
  std::vector<std::pair<QString, QVariant>> valoresConta() const;
  bool aplicacaoDireta() const;
  int indicadorReferenciadas() const;
  // Whether the edit takes the focus now (the exits check only then).
  static bool podeFocar(QWidget* w);

 private:
  TF_Nota_Entrada_Detalhe_Item_Novo* item_;
  zorda::data::Field& linha(const char* nome) const;
  QVariant empresa() const;
  QVariant nota() const;
  QVariant pesquisa(const QString& sql, int resultado, const std::vector<std::pair<QString, QVariant>>& valores);
  QString sqlObjetos(bool pesquisa) const;
  void travaPorDespesa(bool travado);
  int altura_ = 276;
};

extern LibraryGlobal<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo> F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

}  // namespace zorda::purchasing::inbound
