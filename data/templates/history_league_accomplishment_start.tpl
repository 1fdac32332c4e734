<table class="history_menu">
<tr><td>[%SUB_MENU]</td></tr>
</table>
<table class="history_table">
<tr class="history_head"><th class="history_l">Player</th><th class="history_l">Date</th><th class="history_[%ALIGN]">[%VALUE_CAPTION]</th></tr>
