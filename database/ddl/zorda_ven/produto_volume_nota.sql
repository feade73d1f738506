-- 1: the product's quantity becomes the invoice's volume count (for every company).
ALTER TABLE ZORDA_VEN.PRODUTO ADD (ASSUME_VOLUME_NOTA NUMBER(1) DEFAULT 0);
