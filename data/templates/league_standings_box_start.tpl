<table class="standings">
<tr class="head"><td colspan="5"><b>[%TITLE]</b></td></tr>
