<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_replay_save.tpl</span>
