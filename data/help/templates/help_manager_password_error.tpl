<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_manager_password_error.tpl</span>
