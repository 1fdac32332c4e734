<form class="stats_choice" action="#">
<p class="menu"><label>Statistics <select onchange="window.location.href=[%SETURL].replace('TOKEN', this.value);">[%SET_OPTIONS]</select></label>
<label>Split <select onchange="window.location.href=[%SPLITURL].replace('TOKEN', this.value);">[%SPLIT_OPTIONS]</select></label></p>
</form>
<table class="data">
<tr><td class="line0_l" colspan="[%COLSPAN]">[%TITLE]</td></tr>
