#pragma once
// "Notificação": the e-mail composer and queue. The system sends no mail itself: it writes rows to
// ZORDA.NOTIFICACAO (attachments in ZORDA.NOTIFICACAO_ANEXO) that an outside process sends.
// Interactive use: gerenciarNotificacoes, optional adicionarAnexo / subject / text, ShowModal.
// Silent use: fill TNotificacoes objects, put them in a list keyed by chave and call notificar.

#include "framework/C_Form5.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/services/zorda_services_export.h"
#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/ui/dbgrid.h"

#include <QTreeWidget>
#include <QVariant>
#include <memory>

namespace zorda::framework::services {

using namespace zorda::ui;

// A string list whose items carry an object (the original's TStringList with Objects). It never
// frees its objects: whoever made them does.
template <class T>
class TObjectStrings {
 public:
  void AddObject(const QString& s, T* object) { items_.append({s, object}); }
  int Count() const { return int(items_.size()); }
  QString Strings(int i) const { return items_.at(i).first; }
  T* Objects(int i) const { return items_.at(i).second; }
  int IndexOf(const QString& s) const {
    for (int i = 0; i < Count(); ++i)
      if (items_.at(i).first.compare(s, Qt::CaseInsensitive) == 0)
        return i;
    return -1;
  }
  void Delete(int i) { items_.removeAt(i); }
  void Clear() { items_.clear(); }

 private:
  QList<QPair<QString, T*>> items_;
};

class ZORDA_SERVICES_EXPORT TTag {
 public:
  QVariant variavel;  // the placeholder, such as "<CLIENTE_RAZAO_SOCIAL>"
  QVariant valor;
};

class ZORDA_SERVICES_EXPORT TEntidade {
 public:
  TEntidade() = default;
  ~TEntidade();  // frees its tags
  TEntidade(const TEntidade&) = delete;
  TEntidade& operator=(const TEntidade&) = delete;

  QVariant idEntidade;  // ZORDA_VEN.ENTIDADE.ID_ENTIDADE
  TObjectStrings<TTag> ListaTags;

  void adicionarTag(TTag* tag);  // takes the tag
  void adicionarTag(const QVariant& variavel, const QVariant& valor);
};

class ZORDA_SERVICES_EXPORT TAnexo {
 public:
  QVariant nomeArquivo;     // without folder
  QVariant caminhoArquivo;  // full path
  QVariant tamanhoArquivo;  // size text
  QVariant idEntidade = 0;  // 0: for every recipient; else only for that entity
};

class ZORDA_SERVICES_EXPORT TNotificacoes {
 public:
  // An empty attachment list and an entity of its own.
  TNotificacoes();
  // Frees the attachments and the entity when they are its own (see compartilhado).
  ~TNotificacoes();
  TNotificacoes(const TNotificacoes&) = delete;
  TNotificacoes& operator=(const TNotificacoes&) = delete;

  QVariant chave, tabela, remetente, destinatario, assunto, mensagem, nome, codigoEmpresa, idProcesso;
  TObjectStrings<TAnexo> ListaAnexos;  // owned unless compartilhado
  TEntidade* Entidade;                 // owned unless compartilhado

  // The composer's mails share its attachments and the caller's entities: releasing them frees neither.
  void compartilhar(TEntidade* entidade);

 private:
  std::unique_ptr<TEntidade> own_;
  bool compartilhado_ = false;
};

class ZORDA_SERVICES_EXPORT TF_Notify : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_Notify(TComponent* owner);
  ~TF_Notify() override;
  const char* className() const override { return "TF_Notify"; }

  double idProcesso = 0;
  double codigoEmpresa = 0;
  QString vTabela;
  TObjectStrings<TNotificacoes> listaNotificacoes;
  TObjectStrings<TAnexo> listaAnexos;  // the form's own copies
  TObjectStrings<TEntidade> ListaEntidades;  // the caller's
  TNotificacoes* notificacoes = nullptr;

  TSpeedButton* btnEnviar;
  TPanel* pnlRemetente;
  TComboBox* cmbRemetente;
  TGroupBox* grpDestinatarios;
  zorda::data::MemTable* mtDestinatario;
  zorda::data::DataSource* dsDestinatario;
  TDBGrid* grdDestinatario;
  TSpeedButton* btnEmailDestinatario;
  TSpeedButton* btnSelecionarTodos;
  TSpeedButton* btnDesmarcarTodos;
  TSpeedButton* btnInverterSelecao;
  TEdit* edtAssunto;
  TSpeedButton* btnLocalizarAssunto;
  TMemo* meMensagens;
  TPanel* pnlAnexo;
  QTreeWidget* lvAnexos;  // "Arquivo", "Tamanho"
  TSpeedButton* btnAnexarArquivo;
  TSpeedButton* btnRemoverAnexo;

  void gerenciarNotificacoes(double idTipoProcesso, const QString& tabela, const TObjectStrings<TEntidade>& ListaEntidade,
                             double vCodigoEmpresa, bool vExibiListaAnexos);
  // Queues the mails; error boxes for failures. True only when every mail was queued whole.
  bool notificar(const TObjectStrings<TNotificacoes>& pListaNotificacoes);
  bool validarListaDeEmail(const TObjectStrings<TNotificacoes>& pListaNotificacoes);
  bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
  void removerAnexo(const QString& arquivo);
  void alimentarGridDestinatario(const TObjectStrings<TEntidade>& ListaEntidade);
  void alimentarListaNotificacoes();
  void gravarEmailsEntidade(const TObjectStrings<TNotificacoes>& pListaNotificacoes);
  static QString SubstituiVariavelMensagem(const TObjectStrings<TTag>& ListaTags, const QString& mensagemOriginal);
  static qint64 TamanhoArquivoBytes(const QString& arquivo);
  static QString getTamanhoArquivoFormatado(const QString& Caminho);
  static QString formataTamanho(qint64 bytes);
  static bool validarEmail(const QString& email);

  void btnEnviarClick(TComponent* Sender);
  void btnEmailDestinatarioClick(TComponent* Sender);
  void btnSelecionarTodosClick(TComponent* Sender);
  void btnDesmarcarTodosClick(TComponent* Sender);
  void btnInverterSelecaoClick(TComponent* Sender);
  void btnLocalizarAssuntoClick(TComponent* Sender);
  void btnAnexarArquivoClick(TComponent* Sender);
  void btnRemoverAnexoClick(TComponent* Sender);
  void lvAnexosDblClick();
  void FormShow(TComponent* Sender) override;

 private:
  void marcar(int modo);  // 1 all, 0 none, -1 flip
  void liberarLista();
  void mostrarAnexo(const TAnexo& anexo);
  QString tipoMailProcesso() const;
  zorda::framework::TF_PesquisaGlobal5* pesquisa();
  zorda::framework::TF_PesquisaGlobal5* pesquisa_ = nullptr;  // owned by the form  // 'FI' process 1, 'CP' process 2, else ""
  std::unique_ptr<zorda::data::MemTable> mtOwned_;
  std::unique_ptr<zorda::data::DataSource> dsOwned_;
};

}  // namespace zorda::framework::services
