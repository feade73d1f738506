#pragma once
// TF_Fretes_CTRC_Detalhe, "Detalhes Fretes": one own road freight bill of the list's Q_Fretes (the
// list's current row), on three pages: the bill itself with sender, addressee, consignee, vehicle and
// freight composition; places, observation and insurance; the transported goods. The list's save
// (post, apply, commit) writes ZORDA_PEC.FRETE_CTRC; the checks of the row run before each post.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "transport/integrations/zorda_transport_integrations_export.h"

#include <QHash>

namespace zorda::transport::integrations {

using namespace zorda::ui;

class TF_Fretes_CTRC;
class TF_Frete_CTRC_Nota;

// A fixed list of codes shown by name: item i stores Values[i].
class ZORDA_TRANSPORT_INTEGRATIONS_EXPORT TDBComboBoxCodigo : public TDBComboBox {
 public:
  using TDBComboBox::TDBComboBox;
  const char* className() const override { return "TDBComboBox"; }
  QStringList Values;

 protected:
  void showField(zorda::data::Field* f) override;
  void writeTo(zorda::data::Field& f) override;
};

class ZORDA_TRANSPORT_INTEGRATIONS_EXPORT TF_Fretes_CTRC_Detalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Fretes_CTRC_Detalhe(TComponent* owner);
  ~TF_Fretes_CTRC_Detalhe() override;
  const char* className() const override { return "TF_Fretes_CTRC_Detalhe"; }

  zorda::data::DataSource DS_Frete;
  // The documents the bill carries (cached updates, saved by the transported-invoice editor).
  zorda::data::Query Q_FreteCTRCNota;
  zorda::data::UpdateSql UpdateSQL_Nota;
  zorda::data::DataSource DS_FreteCTRCNota{&Q_FreteCTRCNota};
  TDBGrid* DBGrid_Notas;
  TSpeedButton *B_Adiciona, *B_AlteraNota, *B_ExcluiNota;
  TDBComboBoxCodigo *CB_Unidade, *CB_Responsavel;
  TPageControl* PageControl1;
  TTabSheet *TabCTRC, *TabAdicionais, *TabNota;
  TGroupBox* GroupMercadoria;
  TDBRadioGroup *RG_QuemPaga, *RG_TipoPreco, *RG_TipoViagem, *RG_TipoServico;
  TDBCheckBox *CB_PropRemetente, *CB_PropDestinatario;
  TDBMemo* M_Observacao;
  TSpeedButton *b_Entidade_Remetente, *B_PropriedadeRemet, *b_Entidade_Destinatario, *B_PropriedadeDest,
      *b_entidadeConsignatario, *b_Cidade_Veiculo, *b_Cidade_Coleta, *b_Cidade_Entrega, *B_NaturezaCarga, *B_Cidade_Destino,
      *b_transportadora, *SpeedButton3, *b_Motorista, *SpeedButton6, *b_veiculo, *b_buscaCFOP, *bPesquisaSituacao,
      *B_InsereObservacao, *SpeedButton2;
  // Beside the code fields.
  TLabel *lbNomeRemetente, *lbEndRemetente, *lbCidRemetente, *lbUFRemetente, *lbCpfRemetente, *lbInscRemetente;
  TLabel *lbNomeDestinatario, *lbCpfDestinatario, *lbInscDestinatario;
  TLabel *lbCidadePlaca, *lbUFPlaca, *lbCidadeColeta, *lbUFColeta, *lbCidadeEntrega, *lbUFEntrega;
  TLabel *lbNatureza, *lbPrecoFrete, *lbValorTonelada;

  // The edit of a column of the bill ("UF_PLACA_V" for the plate state).
  TDBEdit* campo(const QString& coluna) const { return campos_.value(coluna); }

  // Value per tonne of the chosen price table (0 without one).
  double Valor_Frete = 0;
  // From the start of the show until the first price-table validation.
  bool InicForm = false;
  double v_old_id_preco_frete = 0;
  double v_old_natureza_carga = 0, v_new_natureza_carga = 0;

  void FormShow(TComponent* Sender) override;
  void Calcula_Total();
  void ValorFreteEnter();
  void AliquotaExit();
  void PrecoFreteEnter();
  void PrecoFreteExit();
  void NaturezaCargaExit();
  bool Frete_Natureza_Operacao(int QuemPaga, const QString& UFRemetente, const QString& UFDestinatario);
  void RemetenteExit();
  void PropriedadeRemetenteExit();
  void DestinatarioExit();
  void PropriedadeDestinatarioExit();
  void ConsignatarioExit();
  void CidadeExit(const QString& coluna);
  void HabilitaBotoesVeiculo();
  void UFPlacaExit();
  void TransportadoraExit();
  void MotoristaExit();
  void SituacaoTributariaExit();
  void PropriedadeClick(bool remetente);
  void B_InsereObservacaoClick(TComponent* Sender);
  void SpeedButton2Click(TComponent* Sender);
  // The checks of the row before each post of the list's query (installed on it while shown).
  void ValidaFrete();
  // The bill's documents read again.
  void AbreNotas();
  void B_AdicionaClick(TComponent* Sender);
  void B_AlteraNotaClick(TComponent* Sender);
  void B_ExcluiNotaClick(TComponent* Sender);

 private:
  TF_Fretes_CTRC* lista() const;
  zorda::data::Field& f(const char* coluna) const;
  double num(const char* coluna) const;
  bool vazio(const char* coluna) const;
  TDBEdit* edita(QWidget* pai, const char* coluna, TTabSheet* pagina);
  void falha(const QString& texto, const char* coluna, bool erro = false);
  void foca(const char* coluna);
  void novoFrete();
  void pesquisa(const char* coluna, const QString& sql, int resultado, const std::function<void()>& saida);
  void somenteLeituraLiberado();
  void editavelEnderecoDestinatario(bool editavel);

  QHash<QString, TDBEdit*> campos_;
  QHash<QString, TTabSheet*> paginas_;
  double destinatarioGravado_ = 0, consignatarioGravado_ = 0, propriedadeDestGravada_ = 0;
  bool novo_ = false;
};

}  // namespace zorda::transport::integrations
