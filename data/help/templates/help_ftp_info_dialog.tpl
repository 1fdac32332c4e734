<h2>Ftp info dialog</h2>
<p>The address and login of an online league.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
