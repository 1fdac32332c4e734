<table class="history_leaders">
<tr class="history_head"><th class="history_l" colspan="3">[%TITLE]</th></tr>
