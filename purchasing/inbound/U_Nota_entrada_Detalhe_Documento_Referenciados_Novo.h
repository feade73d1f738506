#pragma once
// TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo, "Detalhes Documentos Relacionados": one related
// document of an inbound invoice, on the header's q_DocumentosRelacionados, with a tab per kind (inbound
// invoice, outbound invoice or whole shipping list, cattle receipt, producer note typed by hand, CT-e).
// Posting the row runs the header's save rules, which read this dialog through its global instance.
// Created by the header's add and modify commands and released right after it closes.

#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <QDate>
#include <QVariant>

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho);
  const char* className() const override { return "TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo"; }

  TPageControl* PageControl1;
  TTabSheet *TS_NotaEntrada, *TS_NotaSaida, *TS_RecebimentoGado, *TS_NotaProdutor, *TS_CTe;
  // "Nota Entrada".
  TDBEdit *edtParceiroNE, *edtNumeroNE, *edtEspecieNE, *edtSerieNE, *edtChaveNE, *edtValorRateio;
  TSpeedButton *btnParceiroNE, *btnNumeroNE;
  TDBText *txtParceiroNE, *txtDataEntradaNE;
  TLabel* lblValorRateio;
  // "Nota Saída".
  TDBEdit *edtRomaneio, *edtNumeroNS, *edtEspecieNS, *edtSerieNS, *edtChaveNS;
  TSpeedButton *btnRomaneio, *btnNumeroNS;
  TDBText* txtClienteNS;
  // "Recebimento de Gado".
  TDBEdit *edtFornecedorRG, *edtNotaRG, *edtRecebimentoRG, *edtSerieRG, *edtValorRG;
  TSpeedButton *btnFornecedorRG, *btnNotaRG, *btnRecebimentoRG;
  TDBText *txtFornecedorRG, *txtNotaRG, *txtFreteRG;
  // "Nota Fiscal Produtor".
  TDBLookupComboBox* cbModelo;
  TDBEdit *edtEspecieNP, *edtChaveNP, *edtNumeroNP, *edtSerieNP, *edtPecuarista, *edtPropriedade;
  TSpeedButton *btnPecuarista, *btnPropriedade;
  TDBText *txtPecuarista, *txtPropriedade;
  TDBDateEdit* edtDataEmissaoNP;
  // "CT-e".
  TDBEdit *edtCTe, *edtEspecieCT, *edtSerieCT, *edtChaveCT;
  TSpeedButton* btnCTe;
  TDBText* txtDataCT;

  zorda::data::Query Q_modeloDocumentoFiscal;
  zorda::data::DataSource DS_modeloDocumentoFiscal{&Q_modeloDocumentoFiscal};

  // The documents identified so far (null while none is) and the last search's value.
  QVariant nota_entrada_relacionada, nota_saida_relacionada, result;
  QString seq_anterior, cgc_anterior, rom_anterior;
  double vPecuaristaOld = 0;
  // A shipping-list expansion asked the dialog to close after the save, whatever its outcome.
  bool fechaAposGravar = false;

  void FormShow(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void limparCampos();
  QDate dataEmissao() const;
  void ParceiroNEExit();
  void NumeroNEExit();
  void RomaneioExit();
  void NumeroNSExit(bool daPesquisa);
  void FornecedorRGExit();
  void NotaRGExit();
  void RecebimentoRGExit();
  void ModeloExit();
  void PecuaristaExit();
  void PropriedadeExit();
  void CTeExit();
  void pesquisaParceiroNE();
  void pesquisaNumeroNE();
  void pesquisaRomaneio();
  void pesquisaNumeroNS();
  void pesquisaFornecedorRG();
  void pesquisaNotaRG();
  void pesquisaRecebimentoRG();
  void pesquisaPecuarista();
  void pesquisaPropriedade();
  void pesquisaCTe();

 private:
  zorda::data::Field& campo(const char* nome) const;
  zorda::data::Field& campoNota(const char* nome) const;
  void editaLinha();
  QString tipo() const;
  double entidadeParceiro() const;
  QVariant pesquisa(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores, int coluna);
  void mostraSo(TTabSheet* aba);
  zorda::data::DataSource DS_Documentos;
  TF_Nota_Entrada_Detalhe_Novo* cabecalho_;
  bool trocandoAba_ = false;
};

extern LibraryGlobal<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo> F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

}  // namespace zorda::purchasing::inbound
