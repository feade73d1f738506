#pragma once
// The photos of a record as a grid of image panels: one panel per row of the photo data set, its
// picture above its description, three to a line. A click on a panel makes its row the current one
// (the current panel is framed); a double click on its picture runs OnDblClick on that row. The
// panels follow the data set: opened, closed, rows added or deleted.

#include "platform/data/datasource.h"

#include <QScrollArea>
#include <QVariant>
#include <functional>
#include <vector>

class QFrame;
class QGridLayout;
class QLabel;

namespace zorda::entities {

class TPaineisFoto : public QScrollArea, public zorda::data::DataLink {
 public:
  TPaineisFoto(QWidget* parent, const QString& name, zorda::data::DataSource* source, const QString& imageField,
               const QString& textField, const QString& keyField);
  ~TPaineisFoto() override;

  std::function<void()> OnDblClick;

  int count() const { return int(paineis_.size()); }
  // The panel of the row shown i-th, its picture and its description.
  QFrame* painel(int i) const { return paineis_.at(size_t(i)).frame; }
  QLabel* imagem(int i) const { return paineis_.at(size_t(i)).imagem; }
  QLabel* descricao(int i) const { return paineis_.at(size_t(i)).descricao; }
  // The panel of the current row; -1 without one.
  int atual() const;

  void activeChanged() override { recria(); }
  void dataSetChanged() override { recria(); }
  void dataSetScrolled() override { marca(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Painel {
    QFrame* frame = nullptr;
    QLabel* imagem = nullptr;
    QLabel* descricao = nullptr;
    QVariant chave;
  };
  void recria();
  void marca();
  bool vaiPara(const QVariant& chave);

  QString imageField_, textField_, keyField_;
  QWidget* conteudo_ = nullptr;
  QGridLayout* grade_ = nullptr;
  std::vector<Painel> paineis_;
  bool recriando_ = false;
};

}  // namespace zorda::entities
