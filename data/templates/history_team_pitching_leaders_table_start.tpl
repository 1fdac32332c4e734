<table class="history_table">
<tr><td class="history_l history_note">[%Text1]</td><td class="history_l history_note">[%Text2]</td></tr>
