<table class="history_menu">
<tr><td>[%SUB_MENU]</td></tr>
</table>
<table class="history_table">
<tr class="history_head"><td class="history_th history_l">Player</td><td class="history_th history_l">Date</td><td class="history_th history_[%ALIGN]">[%VALUE_CAPTION]</td></tr>
