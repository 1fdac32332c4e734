<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_no_human_managers.tpl</span>
