<table class="history_leaders">
<tr class="history_head"><th class="history_l" colspan="2">[%Title]</th></tr>
