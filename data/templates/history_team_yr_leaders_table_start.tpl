<table class="history_leaders">
<tr class="history_head"><td class="history_th history_l" colspan="3">[%TITLE]</td></tr>
