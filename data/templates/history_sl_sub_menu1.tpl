<table class="history_menu">
<tr><td class="history_menu_sl">[%SL0]</td></tr>
<tr><td>[%Link1] | [%Link2] | [%Link3] | [%Link4] | [%Link5] | [%Link6] | [%Link7] | [%Link8] | [%Link9]</td></tr>
</table>
